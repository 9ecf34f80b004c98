/*
 * Builds the modal practice-information form of eleven line edits and keeps them in step with the
 * eleven values under Practice_Settings, matched purely by index: box i shows and saves the value
 * named at index i of SettingsDefaults::practiceValueNames(). Each showing by the program calls
 * Load, which empties every box and then fills what it can read. OK creates the subkey if needed,
 * writes every box and accepts. Cancel, the Esc key included, rejects, but on a first run it first
 * asks whether to go back. Enter in a box only moves focus on.
 */
#include "frmPracticeInfo.h"

#include "DesignScale.h"
#include "AppGlobals.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "MessageService.h"
#include "RegistryComponent.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "VariantConvert.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// One form line: the caption shown beside the box, and the object name the box gets.
struct Field {
    const char *caption;
    const char *box;
};

// In the order of the values under Practice_Settings.
constexpr Field kFields[] = {
    {"Practice Name:", "txtPracticeName"}, {"Address 1:", "txtAddr1"}, {"Address 2:", "txtAddr2"},
    {"City", "txtCity"},                   {"State", "txtState"},      {"ZIP Code", "txtZIP"},
    {"Phone #:", "txtPhone"},              {"Fax #:", "txtFax"},       {"Emergency #:", "txtEmergency"},
    {"Web Site:", "txtURL"},               {"Email Address:", "txtEmail"},
};
// Indices into kFields. City is 3 and ZIP Code is 5, so entries 3 to 5 share the one row built
// below.
constexpr int kCity = 3;
constexpr int kZip = 5;

// Captions of the one-box rows sit right-aligned, against their box in column 1.
QLabel *rightLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}

frmPracticeInfo::frmPracticeInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPracticeInfo"));
    setWindowTitle(QStringLiteral("Practice Information"));
    setModal(true);

    // Boxes are created in kFields order, so m_boxes keeps the index order that Load and
    // cmdOK_Click rely on.
    for (const Field &field : kFields) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(field.box));
        // The dialog filters each box's keys, so eventFilter can catch Enter before the box sees
        // it.
        box->installEventFilter(this);
        m_boxes.append(box);
    }

    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    // Rows 0 to 2: Practice Name, Address 1 and Address 2.
    for (int i = 0; i < kCity; ++i, ++row) {
        grid->addWidget(rightLabel(QLatin1String(kFields[i].caption), this), row, 0);
        grid->addWidget(m_boxes.at(i), row, 1);
    }
    // City, State and ZIP Code share one row, each caption centred above its box.
    auto *place = new QGridLayout;
    place->setHorizontalSpacing(6);
    place->setVerticalSpacing(1);
    // Spare width goes 5:1:2 to City, State and ZIP. With 80 extra pixels, City gets 50, State 10
    // and ZIP 20.
    const int stretch[] = {5, 1, 2};
    for (int i = kCity; i <= kZip; ++i) {
        auto *label = new QLabel(QLatin1String(kFields[i].caption), this);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        place->addWidget(label, 0, i - kCity);
        place->addWidget(m_boxes.at(i), 1, i - kCity);
        place->setColumnStretch(i - kCity, stretch[i - kCity]);
    }
    // The nested grid fills only column 1, so that row has no caption on the left. It takes row 3,
    // and row becomes 4.
    grid->addLayout(place, row++, 1);
    // Boxes 6 to 10 (Phone to Email) take rows 4 to 8.
    for (int i = kZip + 1; i < m_boxes.size(); ++i, ++row) {
        grid->addWidget(rightLabel(QLatin1String(kFields[i].caption), this), row, 0);
        grid->addWidget(m_boxes.at(i), row, 1);
    }

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {m_ok, m_cancel}) {
        button->setMinimumWidth(DesignScale::pixels(90));
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Width starts at 460; height is whatever the layout asks for.
    resize(460, sizeHint().height());

    // Focus order: the boxes as listed, then OK, then Cancel.
    QList<QWidget *> order(m_boxes.cbegin(), m_boxes.cend());
    order << m_ok << m_cancel;
    // Each pair links one widget to the next, so Tab walks the boxes top to bottom, then OK, then
    // Cancel.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // clicked's bool argument is ignored.
    connectGuarded(m_ok, &QPushButton::clicked, this, [this](bool) { cmdOK_Click(); });
    connectGuarded(m_cancel, &QPushButton::clicked, this, [this](bool) { cmdCancel_Click(); });
}

void frmPracticeInfo::Load()
{
    // Boxes start empty, so nothing typed in an earlier, cancelled showing can be written back.
    for (QLineEdit *box : std::as_const(m_boxes))
        box->clear();
    // Focus starts in Practice Name on every showing.
    m_boxes.first()->setFocus();
    const RegistryKey practice =
        Settings::OpenSettingsKey().SubKeys().Item(SettingsDefaults::PracticeSettings);
    // One unreadable value does not stop the rest: the loop keeps filling the other boxes,
    // remembers only the first DxoError, and rethrows it once every value has been tried.
    std::exception_ptr firstError;
    const QList<QString> &names = SettingsDefaults::practiceValueNames();
    // The count of names sets the loop, and box i takes the value of name i.
    for (qsizetype i = 0; i < names.size(); ++i) {
        try {
            m_boxes.at(i)->setText(VariantConvert::toTextOrEmpty(practice.Values().Item(names.at(i)).Value()));
        } catch (const DxoError &) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void frmPracticeInfo::cmdOK_Click()
{
    // Add creates a value that has gone missing, so OK never stops half-way through the eleven.
    const RegistryKey key = Settings::OpenSettingsKey();
    // The subkey is created only when absent, so an existing key and its other values are kept.
    if (!key.SubKeys().Contains(SettingsDefaults::PracticeSettings))
        key.SubKeys().Add(SettingsDefaults::PracticeSettings);
    ValueCollection values = key.SubKeys().Item(SettingsDefaults::PracticeSettings).Values();
    const QList<QString> &names = SettingsDefaults::practiceValueNames();
    for (qsizetype i = 0; i < names.size(); ++i)
        values.Add(names.at(i), m_boxes.at(i)->text());
    accept();
}

void frmPracticeInfo::cmdCancel_Click()
{
    // On a first run, Yes leaves the form open for filling; No falls through and rejects.
    // Otherwise Cancel rejects at once.
    if (m_firstRun) {
        const int answer = MsgBox(QStringLiteral("If you do not fill out this form, your practice info will not be "
                                                 "printed on the forms you make. Do you want to go back and fill it "
                                                 "out?"),
                                  MsgStyle::YesNo + MsgStyle::Information, AppGlobals::ProgramTitle, this);
        if (answer == MsgResult::Yes)
            return;
    }
    reject();
}

void frmPracticeInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show() from the program reloads. A spontaneous show from the window system, such as a
    // restore, keeps what has been typed. Load's error goes to ErrorBoundary::run with this
    // dialog.
    if (!event->spontaneous())
        ErrorBoundary::run([this] { Load(); }, this);
}

void frmPracticeInfo::keyPressEvent(QKeyEvent *event)
{
    // Esc is the Cancel button, first-run question included; the close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clicking the button runs the same cmdCancel_Click as a mouse click. Esc with any
        // modifier falls through to QDialog.
        m_cancel->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmPracticeInfo::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a box moves on to the next control, like Tab, and types nothing.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Both the main Return key and the keypad Enter count.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && m_boxes.contains(qobject_cast<QLineEdit *>(watched))) {
            // Focus follows the tab order set in the constructor, so Enter in Email moves to OK.
            focusNextChild();
            // Consuming the event keeps Enter from the box and from the dialog, so no default
            // button fires.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
