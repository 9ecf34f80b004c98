#include "ListEntryChoice.h"

#include "EnterKeyRule.h"
#include "ErrorBoundary.h"

#include <QKeyEvent>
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

// Enter chooses the current entry and is spent on it: the list view would pass it on to its
// window afterwards, where a dialog's default button would act on it as well (a viewer closed
// although the question the choice asked was answered Cancel).
class EnterChooses : public QObject {
public:
    EnterChooses(QListWidget *list, QObject *context, std::function<void()> chosen)
        : QObject(list), m_list(list), m_context(context), m_chosen(std::move(chosen))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress
            || !EnterKeyRule::isEnter(static_cast<QKeyEvent *>(event)))
            return false;
        if (m_context && m_list->currentItem())
            ErrorBoundary::run(m_chosen, m_list);
        return true;
    }

private:
    QListWidget *m_list;
    QPointer<QObject> m_context; // the handler runs only while it lives, as a connection's would
    std::function<void()> m_chosen;
};

}

void ListEntryChoice::connect(QListWidget *list, QObject *context, const std::function<void()> &chosen)
{
    new EnterChooses(list, context, chosen);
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
