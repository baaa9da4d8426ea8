// The step runner of start-up, quit and closing: a failing step is skipped,
// the next one runs, and what went wrong is reported and logged.
#include "app/step_sequence.h"

#include <QtTest>
#include <stdexcept>

using namespace app;

// runSteps logs under this category, and its name starts every captured message.
Q_LOGGING_CATEGORY(testLog, "brannock.test")

namespace {
// Chooses how the second step misbehaves; FallBackThrows also makes the fall-back throw.
enum class Fault { ThrowsStdException, ThrowsInt, FolderUnavailable, Fails, FallBackThrows };

QStringList logged;

// Stores each message as "category: message" in logged, so that the test can compare the exact log
// text; the message type is ignored.
void keepMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    logged << QString::fromUtf8(context.category) + QStringLiteral(": ") + message;
}

// Renders a report as "name Outcome", plus " (detail)" when detail is not empty. Any outcome other
// than Done or FolderUnavailable prints as Failed; for example {"second", Failed, "disk gone"}
// gives "second Failed (disk gone)".
QString reportText(const StepReport& r)
{
    const char* outcome = r.outcome == StepOutcome::Done                ? "Done"
                          : r.outcome == StepOutcome::FolderUnavailable ? "FolderUnavailable"
                                                                        : "Failed";
    return QString::fromUtf8(r.name) + u' ' + QString::fromUtf8(outcome)
        + (r.detail.isEmpty() ? QString() : QStringLiteral(" (") + r.detail + u')');
}
} // namespace

class TestStepSequence : public QObject {
    Q_OBJECT
private slots:
    void failedStepIsSkippedAndLogged_data();
    void failedStepIsSkippedAndLogged();
};

// A std exception's text becomes the detail, another thrown type is reported as "unknown
// exception", and a plain Failed return has no detail.
void TestStepSequence::failedStepIsSkippedAndLogged_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("throws std::runtime_error")
        << Fault::ThrowsStdException << QStringList{"first Done", "second Failed (disk gone)", "third Done"}
        << QStringList{"brannock.test: step \"second\": failed: disk gone"};
    QTest::newRow("throws an int")
        << Fault::ThrowsInt << QStringList{"first Done", "second Failed (unknown exception)", "third Done"}
        << QStringList{"brannock.test: step \"second\": failed: unknown exception"};
    QTest::newRow("folder unavailable")
        << Fault::FolderUnavailable
        << QStringList{"first Done", "second FolderUnavailable", "fall back Done", "third Done"}
        << QStringList{"brannock.test: step \"second\": folder unavailable"};
    QTest::newRow("returns Failed") << Fault::Fails << QStringList{"first Done", "second Failed", "third Done"}
                                    << QStringList{"brannock.test: step \"second\": failed"};
    QTest::newRow("the fall-back throws")
        << Fault::FallBackThrows
        << QStringList{"first Done", "second FolderUnavailable", "fall back Failed (home gone)", "third Done"}
        << QStringList{"brannock.test: step \"second\": folder unavailable",
                       "brannock.test: step \"fall back\": failed: home gone"};
}

// The three steps and the fall-back record their runs, so the test can show the runner carries on
// after each kind of failure.
void TestStepSequence::failedStepIsSkippedAndLogged()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, reports);
    QFETCH(QStringList, messages);
    QStringList ran;
    int fallBacks = 0;
    // In the Fails case the switch breaks out and the lambda returns Failed.
    const Step steps[] = {
        {"first", [&] { ran << "first"; return StepOutcome::Done; }},
        {"second",
         [&] {
             ran << "second";
             switch (fault) {
             case Fault::ThrowsStdException:
                 throw std::runtime_error("disk gone");
             case Fault::ThrowsInt:
                 throw 42;
             case Fault::FolderUnavailable:
             case Fault::FallBackThrows:
                 return StepOutcome::FolderUnavailable;
             case Fault::Fails:
                 break;
             }
             return StepOutcome::Failed;
         }},
        {"third", [&] { ran << "third"; return StepOutcome::Done; }},
    };
    // The fall-back counts how often it runs and throws only in the FallBackThrows case.
    const Step fallBack{"fall back", [&] {
                            ++fallBacks;
                            if (fault == Fault::FallBackThrows)
                                throw std::runtime_error("home gone");
                            return StepOutcome::Done;
                        }};

    logged.clear();
    // The handler is installed only around runSteps and restored right after, so failures reported
    // by QCOMPARE below print normally.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const std::vector<StepReport> result = runSteps(steps, testLog(), fallBack);
    qInstallMessageHandler(previous);

    QStringList resultText;
    for (const StepReport& r : result)
        resultText << reportText(r);
    QCOMPARE(resultText, reports);
    // All three steps run, whatever the second one does.
    QCOMPARE(ran, (QStringList{"first", "second", "third"}));
    const bool unavailable = fault == Fault::FolderUnavailable || fault == Fault::FallBackThrows;
    // The fall-back runs exactly once, only after FolderUnavailable, and its report comes right
    // after the second step's.
    QCOMPARE(fallBacks, unavailable ? 1 : 0);
    QCOMPARE(logged, messages);
}

QTEST_GUILESS_MAIN(TestStepSequence)
#include "tst_step_sequence.moc"
