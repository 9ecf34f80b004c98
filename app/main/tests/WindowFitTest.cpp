// Every window and dialog of the program at the fonts and screens of a desktop: at application
// fonts of 8 to 12 points each caption fits its control and no two controls overlap that did not
// at the design size; on a screen of 800 by 600 or 1024 by 768 every control can be reached.
#include "MainWindowTestSupport.h"

#include "DGIPopup.h"
#include "DataBang.h"
#include "QELSplash.h"
#include "DTCIPopup.h"
#include "DTDIPopup.h"
#include "DosageCalc.h"
#include "EditClient.h"
#include "EditPatient.h"
#include "InteractionMatrix.h"
#include "InteractionViewer.h"
#include "PrescriptionGenerator.h"
#include "ScreenFit.h"
#include "WrappingCheckBox.h"
#include "ctrlMain.h"
#include "frmAbout.h"
#include "frmAppSettings.h"
#include "frmCIPrintOption.h"
#include "frmCatViewer.h"
#include "frmDevedudezazurChart.h"
#include "frmImport.h"
#include "frmInteractionWarning.h"
#include "frmInteractionWarningExt.h"
#include "frmManageClients.h"
#include "frmNoInteractions.h"
#include "frmPracticeInfo.h"
#include "frmPrintPreview.h"
#include "frmProgress.h"
#include "frmReferences.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <memory>

namespace {

struct WindowCase {
    const char *name;
    std::function<QWidget *()> open;
};

// A chart control in a plain window sized as the control asks, as chart-host hosts it.
QWidget *chartHost(const QString &animal, qint16 rows)
{
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("chart-host"));
    auto *chart = new ctrlMain(window);
    chart->setAnimal(animal);
    chart->setMaximumRows(rows);
    QObject::connect(chart, &ctrlMain::Resize, window, [window, chart](int x, int y) {
        chart->resize(x, y);
        window->setFixedSize(x, y);
    });
    chart->Initialize();
    return window;
}

template <typename T>
QWidget *opened()
{
    return new T;
}

QWidget *chart(const char *kind)
{
    auto *window = new frmDevedudezazurChart;
    window->setTag(QLatin1String(kind));
    return window;
}

QWidget *wideCalculator()
{
    auto *calculator = new DosageCalc;
    calculator->findChild<QPushButton *>(QStringLiteral("cmdExpand"))->click();
    return calculator;
}

QWidget *writerAsNeeded()
{
    auto *writer = new PrescriptionGenerator;
    auto *unit = writer->findChild<QComboBox *>(QStringLiteral("cmbTimesUnits"));
    unit->setCurrentIndex(unit->findText(QStringLiteral("As Needed")));
    return writer;
}

QWidget *viewer()
{
    return new InteractionViewer;
}

const WindowCase Windows[] = {
    {"QELInterfaceMain", [] { auto *main = new QELInterfaceMain; main->Load(); return static_cast<QWidget *>(main); }},
    {"PrescriptionGenerator", opened<PrescriptionGenerator>},
    {"PrescriptionGenerator As Needed", writerAsNeeded},
    {"InteractionMatrix", opened<InteractionMatrix>},
    {"DosageCalc", opened<DosageCalc>},
    {"DosageCalc wide", wideCalculator},
    {"frmDevedudezazurChart Dogs", [] { return chart("Dogs"); }},
    {"frmDevedudezazurChart Cats", [] { return chart("Cats"); }},
    {"frmDevedudezazurChart Cattle", [] { return chart("Cattle"); }},
    {"frmDevedudezazurChart Horses", [] { return chart("Horses"); }},
    {"chart-host Cattle 5", [] { return chartHost(QStringLiteral("Cattle"), 5); }},
    {"frmManageClients", opened<frmManageClients>},
    {"EditClient", opened<EditClient>},
    {"EditPatient", opened<EditPatient>},
    {"frmCIPrintOption", opened<frmCIPrintOption>},
    {"frmPrintPreview", opened<frmPrintPreview>},
    {"frmInteractionWarning", opened<frmInteractionWarning>},
    {"frmInteractionWarningExt", opened<frmInteractionWarningExt>},
    {"InteractionViewer", viewer},
    {"frmCatViewer", opened<frmCatViewer>},
    {"DGIPopup", opened<DGIPopup>},
    {"DTCIPopup", opened<DTCIPopup>},
    {"DTDIPopup", opened<DTDIPopup>},
    {"frmAbout", opened<frmAbout>},
    {"frmAppSettings", opened<frmAppSettings>},
    {"frmPracticeInfo", opened<frmPracticeInfo>},
    {"frmImport", opened<frmImport>},
    {"frmReferences", opened<frmReferences>},
    {"frmNoInteractions", opened<frmNoInteractions>},
    {"frmProgress", opened<frmProgress>},
    {"QELSplash", opened<QELSplash>},
    {"DataBang", opened<DataBang>},
};

QString plain(const QString &caption)
{
    QString text = caption;
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

// Why the control's caption does not fit it, or "" when it does.
QString captionCut(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const QSize needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("needs %1x%2, has %3x%4")
                .arg(needed.width()).arg(needed.height()).arg(label->width()).arg(label->height());
        return {};
    }
    auto *button = qobject_cast<QAbstractButton *>(control);
    if (!button || button->text().isEmpty())
        return {};
    const QString text = plain(button->text());
    const QFontMetrics metrics(button->font());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
        const bool check = qobject_cast<QCheckBox *>(button) != nullptr;
        const QRect room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                           &option, button);
        // A long caption may wrap at blanks, every line inside the box.
        if (auto *wrapping = qobject_cast<WrappingCheckBox *>(button)) {
            const QRect lines = wrapping->captionRect(room.width());
            if (lines.width() > room.width() || lines.height() > room.height())
                return QStringLiteral("needs %1x%2 of %3x%4")
                    .arg(lines.width()).arg(lines.height()).arg(room.width()).arg(room.height());
            return {};
        }
        const int needed = metrics.horizontalAdvance(text);
        if (needed > room.width() || metrics.height() > button->height())
            return QStringLiteral("needs %1 of %2").arg(needed).arg(room.width());
        return {};
    }
    if (!qobject_cast<QPushButton *>(button))
        return {};
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // Two-line buttons wrap their caption at blanks.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::AlignCenter | Qt::TextWordWrap,
                                               text.simplified());
    if (wrapped.width() > room.width() || wrapped.height() > button->height())
        return QStringLiteral("needs %1x%2 of %3x%4")
            .arg(wrapped.width()).arg(wrapped.height()).arg(room.width()).arg(button->height());
    return {};
}

// The program's own controls: named, shown, not the parts Qt builds inside its widgets (nor the
// main window's buttons of no size that only take the menu titles' keys).
QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
            || !widget->isVisibleTo(window) || widget->isWindow() || widget->size().isEmpty())
            continue;
        controls << widget;
    }
    return controls;
}

// Pairs of controls of one parent that overlap, by name.
QSet<QString> overlaps(QWidget *window)
{
    QSet<QString> pairs;
    const QList<QWidget *> controls = controlsOf(window);
    for (QWidget *a : controls)
        for (QWidget *b : controls)
            if (a != b && a->parentWidget() == b->parentWidget() && a->objectName() < b->objectName()
                && a->geometry().intersects(b->geometry()))
                pairs << a->objectName() + QStringLiteral(" and ") + b->objectName();
    return pairs;
}

// Shows a window as the program would and waits for its layout.
void show(QWidget *window)
{
    window->show();
    QApplication::processEvents();
    QApplication::processEvents();
}

class WindowFit : public MainTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainTest::MainWindowTest::SetUp();
        // The demo databases: real parasite names, clients and drugs.
        env.useBuiltDatabases();
        before = QApplication::font();
    }
    void TearDown() override
    {
        QApplication::setFont(before);
        MainTest::MainWindowTest::TearDown();
    }

    static void setPointSize(int points) { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points)); }

    QFont before;
};

TEST_F(WindowFit, EveryCaptionFitsAndNoControlsRunIntoEachOtherAtEightToTwelvePoints)
{
    QMap<QString, QSet<QString>> designOverlaps;
    for (int points = 8; points <= 12; ++points) {
        setPointSize(points);
        for (const WindowCase &c : Windows) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(points) + " pt");
            const std::unique_ptr<QWidget> window(c.open());
            show(window.get());
            for (QWidget *control : controlsOf(window.get())) {
                const QString cut = captionCut(control);
                EXPECT_TRUE(cut.isEmpty()) << control->objectName().toStdString() << ": " << cut.toStdString();
            }
            const QSet<QString> pairs = overlaps(window.get());
            // Captions never lie over captions, not even at the design size (a chart's columns).
            const auto controls = controlsOf(window.get());
            for (QWidget *a : controls) {
                for (QWidget *b : controls) {
                    if (a < b && qobject_cast<QLabel *>(a) && qobject_cast<QLabel *>(b)
                        && a->parentWidget() == b->parentWidget()) {
                        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                            << a->objectName().toStdString() << " and " << b->objectName().toStdString();
                    }
                }
            }
            if (points == 8) {
                designOverlaps[QLatin1String(c.name)] = pairs;
            } else {
                for (const QString &pair : pairs)
                    EXPECT_TRUE(designOverlaps[QLatin1String(c.name)].contains(pair)) << pair.toStdString();
            }
            window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messages.boxes().isEmpty()) << messages.boxes().first().prompt.toStdString();
}

// Whether the user can bring the control into view: it lies inside its window, or inside the
// content of a scroll area that does.
bool reachable(QWidget *control, QWidget *window)
{
    for (QWidget *parent = control->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parent)) {
            if (qobject_cast<QScrollArea *>(area)) {
                const QWidget *content = static_cast<QScrollArea *>(area)->widget();
                const QRect inContent(control->mapTo(content, QPoint(0, 0)), control->size());
                return content->rect().contains(inContent) && reachable(area, window);
            }
            return reachable(area, window); // a list's or a text box's own parts
        }
    }
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->rect().contains(inWindow);
}

// Whether the control shows without scrolling: inside its window and inside the visible part
// of every scroll area it stands in.
bool inView(QWidget *control, QWidget *window)
{
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    for (QWidget *parent = control->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parent)) {
            const QWidget *viewport = area->viewport();
            if (!QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size()).contains(inWindow))
                return false;
        }
    }
    return window->rect().contains(inWindow);
}

// The title bar and borders a window manager adds, as high as a title bar at a large desktop
// font: what must fit the screen is the window with them.
const QMargins GivenFrame(4, 32, 4, 4);

TEST_F(WindowFit, OnASmallScreenEveryControlCanBeReached)
{
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
        for (int points : {8, 11, 12}) {
            setPointSize(points);
            for (const WindowCase &c : Windows) {
                SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(points) + " pt on "
                             + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
                const std::unique_ptr<QWidget> window(c.open());
                show(window.get());
                const QRect available(QPoint(0, 0), screen);
                ScreenFit::fitInto(window.get(), available, GivenFrame);
                QApplication::processEvents();
                const QRect outer = window->geometry().marginsAdded(GivenFrame);
                EXPECT_TRUE(available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                                       << outer.height();
                for (QWidget *control : controlsOf(window.get()))
                    EXPECT_TRUE(reachable(control, window.get()))
                        << control->objectName().toStdString() << " at "
                        << control->mapTo(window.get(), QPoint()).x() << "," << control->mapTo(window.get(), QPoint()).y();
                // A dialog keeps its way out in view: its buttons show without scrolling.
                if (qobject_cast<QDialog *>(window.get()) && points <= 11) {
                    for (QPushButton *button : window->findChildren<QPushButton *>()) {
                        if (button->isVisibleTo(window.get())) {
                            EXPECT_TRUE(inView(button, window.get())) << button->objectName().toStdString();
                        }
                    }
                }
                window->close();
            }
            Forms::unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}
