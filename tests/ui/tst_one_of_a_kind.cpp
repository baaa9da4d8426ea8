// The holder of a one-of-a-kind window and the set that closes them all,
// on real windows.
#include "ui/one_of_a_kind.h"
#include "ui/window_set.h"

#include <QCloseEvent>
#include <QWindow>
#include <QtTest>

namespace {

// A secondary window as the program makes them: parentless, deleted when
// it closes, writing its name in a log when it receives its close event.
class LoggedWindow : public QWidget {
public:
    LoggedWindow(const QString& name, QStringList& log) : QWidget(nullptr, Qt::Dialog), name_(name), log_(log)
    {
        setObjectName(name);
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        log_ << name_;
        QWidget::closeEvent(event);
    }

private:
    QString name_;
    QStringList& log_;
};

// A second kind, so that the set holds holders of different types.
class OtherWindow : public LoggedWindow {
public:
    using LoggedWindow::LoggedWindow;
};

// Runs the deletions that closed windows asked for.
void runDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestOneOfAKind : public QObject {
    Q_OBJECT
private slots:
    void noneUntilAdopted();
    void raisesTheOpenWindow_data();
    void raisesTheOpenWindow();
    void forgetsAWindowClosedByTheUser();
    void closeForgetsAndDeletes();
    void aNewWindowReplacesAClosingOne();
    void keptAboveItsOwner_data();
    void keptAboveItsOwner();
    void holderDeletesItsWindow();
    void setClosesInTheOrderHoldersWereMade();
    void holderThatWentIsLeftOut();
    void setKnowsTheOpenWindows();

private:
    QStringList log_;
};

void TestOneOfAKind::noneUntilAdopted()
{
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    QCOMPARE(holder.get(), nullptr);
    QCOMPARE(holder.raiseOpen(), nullptr);
    QCOMPARE(holder.raiseOpen(/*hiddenIsClosed=*/true), nullptr);
    // Closing nothing is harmless.
    holder.close();
    set.closeAll();
    QVERIFY(log_.isEmpty());
}

void TestOneOfAKind::raisesTheOpenWindow_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("hiddenIsClosed");
    QTest::addColumn<bool>("raised");
    QTest::newRow("shown") << true << false << true;
    QTest::newRow("shown, hidden ones closed") << true << true << true;
    QTest::newRow("hidden") << false << false << true;
    QTest::newRow("hidden, hidden ones closed") << false << true << false;
}

void TestOneOfAKind::raisesTheOpenWindow()
{
    QFETCH(bool, shown);
    QFETCH(bool, hiddenIsClosed);
    QFETCH(bool, raised);
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    auto* window = holder.adopt(new LoggedWindow(QStringLiteral("dialog"), log_));
    QCOMPARE(holder.get(), window);
    window->setVisible(shown);

    LoggedWindow* open = holder.raiseOpen(hiddenIsClosed);
    QCOMPARE(open, raised ? window : nullptr);
    // Brought forward means shown; a window counted as closed stays as it was.
    QCOMPARE(window->isVisible(), raised || shown);
    // The holder still knows it either way: it is closed with the others.
    QCOMPARE(holder.get(), window);
}

void TestOneOfAKind::forgetsAWindowClosedByTheUser()
{
    log_.clear();
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    auto* window = holder.adopt(new LoggedWindow(QStringLiteral("dialog"), log_));
    window->show();
    QVERIFY(window->close());
    runDeletions();
    QCOMPARE(holder.get(), nullptr);
    QCOMPARE(holder.raiseOpen(), nullptr);
    // The set does not close it again.
    set.closeAll();
    QCOMPARE(log_, QStringList{QStringLiteral("dialog")});
}

void TestOneOfAKind::closeForgetsAndDeletes()
{
    log_.clear();
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    // Without WA_DeleteOnClose the holder still deletes it.
    auto* window = holder.adopt(new LoggedWindow(QStringLiteral("dialog"), log_));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QPointer<LoggedWindow> watch(window);

    holder.close();
    QCOMPARE(log_, QStringList{QStringLiteral("dialog")});
    QVERIFY(!window->isVisible());
    QCOMPARE(holder.get(), nullptr);
    runDeletions();
    QVERIFY(watch.isNull());
}

void TestOneOfAKind::aNewWindowReplacesAClosingOne()
{
    log_.clear();
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    auto* closing = holder.adopt(new LoggedWindow(QStringLiteral("old"), log_));
    QPointer<LoggedWindow> watchClosing(closing);
    closing->show();
    closing->hide(); // on its way out, not yet deleted
    QCOMPARE(holder.raiseOpen(/*hiddenIsClosed=*/true), nullptr);

    auto* fresh = holder.adopt(new LoggedWindow(QStringLiteral("new"), log_));
    QCOMPARE(holder.get(), fresh);
    // The old one ends meanwhile: the holder keeps the new one.
    closing->close();
    runDeletions();
    QVERIFY(watchClosing.isNull());
    QCOMPARE(holder.get(), fresh);
    QCOMPARE(holder.raiseOpen(), fresh);
    QVERIFY(fresh->isVisible());
}

void TestOneOfAKind::keptAboveItsOwner_data()
{
    QTest::addColumn<bool>("withOwner");
    QTest::newRow("opened from a window") << true;
    QTest::newRow("no owner") << false;
}

void TestOneOfAKind::keptAboveItsOwner()
{
    QFETCH(bool, withOwner);
    QWidget owner;
    owner.show();
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    auto* window = holder.adopt(new LoggedWindow(QStringLiteral("dialog"), log_), withOwner ? &owner : nullptr);
    window->show();
    QVERIFY(window->windowHandle());
    QCOMPARE(window->windowHandle()->transientParent(), withOwner ? owner.windowHandle() : nullptr);
}

void TestOneOfAKind::holderDeletesItsWindow()
{
    QPointer<LoggedWindow> watch;
    {
        ui::WindowSet set;
        ui::OneOfAKind<LoggedWindow> holder(set);
        watch = holder.adopt(new LoggedWindow(QStringLiteral("dialog"), log_));
        watch->show();
    }
    // At once, not from the event loop: no window outlives its holder.
    QVERIFY(watch.isNull());
}

void TestOneOfAKind::setClosesInTheOrderHoldersWereMade()
{
    log_.clear();
    ui::WindowSet set;
    ui::OneOfAKind<OtherWindow> made1st(set);
    ui::OneOfAKind<LoggedWindow> made2nd(set);
    ui::OneOfAKind<LoggedWindow> empty(set);
    ui::OneOfAKind<OtherWindow> made4th(set);
    // Adopted in another order than the holders were made.
    made4th.adopt(new OtherWindow(QStringLiteral("d"), log_))->show();
    made2nd.adopt(new LoggedWindow(QStringLiteral("b"), log_))->show();
    made1st.adopt(new OtherWindow(QStringLiteral("a"), log_))->show();

    set.closeAll();
    QCOMPARE(log_, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")}));
    QCOMPARE(made1st.get(), nullptr);
    QCOMPARE(made2nd.get(), nullptr);
    QCOMPARE(made4th.get(), nullptr);
    // A second sweep finds nothing left to close.
    set.closeAll();
    QCOMPARE(log_.size(), 3);
    runDeletions();
}

void TestOneOfAKind::setKnowsTheOpenWindows()
{
    // Messages go over the program's own windows only: the set tells them
    // from any other window, and forgets one once it is closed.
    log_.clear();
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> holder(set);
    LoggedWindow stranger(QStringLiteral("stranger"), log_);
    stranger.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(!set.holds(nullptr));
    auto* held = holder.adopt(new LoggedWindow(QStringLiteral("held"), log_));
    QVERIFY(set.holds(held));
    QVERIFY(!set.holds(&stranger));
    holder.close();
    QVERIFY(!set.holds(held));
    runDeletions();
}

void TestOneOfAKind::holderThatWentIsLeftOut()
{
    log_.clear();
    ui::WindowSet set;
    ui::OneOfAKind<LoggedWindow> stays(set);
    stays.adopt(new LoggedWindow(QStringLiteral("stays"), log_))->show();
    {
        ui::OneOfAKind<LoggedWindow> goes(set);
        goes.adopt(new LoggedWindow(QStringLiteral("goes"), log_))->show();
    }
    // The holder that went deleted its window without closing it, and the
    // set no longer reaches it.
    set.closeAll();
    QCOMPARE(log_, QStringList{QStringLiteral("stays")});
    runDeletions();
}

QTEST_MAIN(TestOneOfAKind)
#include "tst_one_of_a_kind.moc"
