#pragma once

// A window whose result lists open the entry viewer (the interaction window and the two
// warning dialogs). The viewer tells it when it closes, so the window opens one viewer at a
// time.
class IViewerHost {
public:
    virtual ~IViewerHost() = default;
    virtual void closeViewer() = 0;
};
