#pragma once

#include <QString>

// The window that opened the client-information option dialog (frmCIPrintOption) and takes
// its answer: the hidden print window or the print preview. On Continue the dialog sets the
// size ("Large", "Small" or "Both") and the type ("" for none); on Cancel it sets the cancel
// caption "Cancel". The opener empties the caption itself before it opens the dialog.
class IClientInfoOptionOpener {
public:
    virtual ~IClientInfoOptionOpener() = default;

    static inline const QString CancelCaption = QStringLiteral("Cancel");

    virtual void setCIPrnMode(const QString &size) = 0;
    virtual void setCIAnType(const QString &type) = 0;
    virtual void setLblCancel(const QString &caption) = 0;
};
