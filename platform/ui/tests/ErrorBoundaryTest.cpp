/*
 * Checks that ErrorBoundary turns thrown errors into message boxes instead of letting them escape.
 * `run` returns true when its action returns and false when it throws. `connectGuarded` catches
 * each throwing slot call on its own. `showLater` logs an escaped error at critical level at once
 * but shows its box only when posted events are delivered. A RecordingMessageService alive for
 * each test captures the boxes for inspection.
 */
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "RecordingMessageService.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(ErrorBoundary, ShowsTheErrorAndKeepsGoing)
{
    RecordingMessageService recorder;
    EXPECT_TRUE(ErrorBoundary::run([] {}));
    // One action returns and three throw, so three boxes are expected: a DxoError from `Errors`, a
    // DxoError built by hand, and a plain std::exception.
    EXPECT_FALSE(ErrorBoundary::run([] { throw Errors::typeMismatch(QStringLiteral("KORMONO")); }));
    EXPECT_FALSE(ErrorBoundary::run(
        [] { throw DxoError(ErrorNumber::TokenError, QStringLiteral("DXO"), QStringLiteral("Fatal")); }));
    EXPECT_FALSE(ErrorBoundary::run([] { throw std::runtime_error("plain"); }));
    ASSERT_EQ(recorder.boxes().size(), 3);
    EXPECT_EQ(recorder.boxes()[0].prompt, QStringLiteral("Run-time error '13':\r\n\r\nType mismatch"));
    EXPECT_EQ(recorder.boxes()[0].title, QStringLiteral("DXO"));
    // The hand-built error's number appears both as a signed decimal and in hex.
    EXPECT_EQ(recorder.boxes()[1].prompt, QStringLiteral("Run-time error '-2147220504 (800403e8)':\r\n\r\nFatal"));
    // For an exception that is no DxoError only the end of the prompt is fixed: it carries the
    // exception's own text.
    EXPECT_TRUE(recorder.boxes()[2].prompt.endsWith(QStringLiteral("plain")));
}

TEST(ErrorBoundary, GuardedSlotErrorsNeverReachTheEventLoop)
{
    RecordingMessageService recorder;
    QPushButton button;
    int calls = 0;
    connectGuarded(&button, &QPushButton::clicked, &button, [&](bool) {
        ++calls;
        throw Errors::overflow(QStringLiteral("DXO"));
    });
    button.click();
    button.click();
    // The first throw does not break the connection, so the second click still runs the slot and
    // adds its own box.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(recorder.boxes().size(), 2);
}

namespace {
QStringList &criticalLog()
{
    static QStringList lines;
    return lines;
}
}

TEST(ErrorBoundary, AnErrorThatReachedTheEventLoopIsLoggedAtOnceAndShownFromTheLoopAfterwards)
{
    RecordingMessageService recorder;
    criticalLog().clear();
    // Critical messages are collected by the handler, and the previous handler is put back before
    // any assertion.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg)
            criticalLog().append(text);
    });
    ErrorBoundary::showLater(std::make_exception_ptr(Errors::overflow(QStringLiteral("KORMONO"))));
    qInstallMessageHandler(previous);

    ASSERT_EQ(criticalLog().size(), 1);
    EXPECT_TRUE(criticalLog()[0].contains(QStringLiteral("Run-time error '6':\r\n\r\nOverflow")));
    EXPECT_TRUE(recorder.boxes().isEmpty()); // nothing shown inside the delivery it escaped
    // Only delivering the posted events produces the deferred box, with the same prompt and title
    // that were logged.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(recorder.boxes().size(), 1);
    EXPECT_EQ(recorder.boxes()[0].prompt, QStringLiteral("Run-time error '6':\r\n\r\nOverflow"));
    EXPECT_EQ(recorder.boxes()[0].title, QStringLiteral("DXO"));
}
