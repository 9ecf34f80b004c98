#include "ListEntryChoice.h"

#include "ErrorBoundary.h"

#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace {

// Marks the activation that a double click sends right after its doubleClicked, within the
// same mouse event; the mark is gone once that event has been handled, so a later Enter
// always counts.
class DoubleClickMark : public QObject {
public:
    explicit DoubleClickMark(QListWidget *list) : QObject(list)
    {
        QObject::connect(list, &QListWidget::doubleClicked, this, [this] {
            m_marked = true;
            QTimer::singleShot(0, this, [this] { m_marked = false; });
        });
    }

    // True once for the activation that ends a double click.
    bool take()
    {
        const bool marked = m_marked;
        m_marked = false;
        return marked;
    }

private:
    bool m_marked = false;
};

}

void ListEntryChoice::connect(QListWidget *list, QObject *context, const std::function<void()> &chosen)
{
    if (list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list)) {
        connectGuarded(list, &QListWidget::itemActivated, context, [chosen](QListWidgetItem *) { chosen(); });
        return;
    }
    auto *mark = new DoubleClickMark(list);
    const QPointer<DoubleClickMark> guard(mark);
    connectGuarded(list, &QListWidget::itemClicked, context, [chosen](QListWidgetItem *) { chosen(); });
    connectGuarded(list, &QListWidget::itemActivated, context, [chosen, guard](QListWidgetItem *) {
        if (guard && guard->take())
            return;
        chosen();
    });
}
