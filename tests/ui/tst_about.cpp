// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its two panels, the hover colours of its bottom labels and its links.

#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>
#include <functional>

#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/BuildSettings.h"

using namespace tabloved;

namespace {

// The bottom labels rest on dark green with yellow text. Under the mouse the background turns
// purple on the two that switch panels and red on the one that closes, and the text stays yellow.
const QColor kDarkGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QString kSite = QStringLiteral(TABLOVED_SITE);
const QString kSupport = QStringLiteral(TABLOVED_SUPPORT_EMAIL);

// The About window, once it has been asked for (it is made then).
QDialog* About(const Window& w) {
    // The search goes by object name and gives null while the dialog has not been made. This
    // helper returns a value, so it cannot use QVERIFY, which returns without one; qFatal ends the
    // whole test program instead.
    auto* about = w.form.findChild<QDialog*>(QStringLiteral("Form2"));
    if (!about) qFatal("no About window");
    return about;
}

template <typename T = QWidget>
T* Child(const QDialog* about, const char* name) {
    // findChild matches the type as well as the name, so a control of the right name but another
    // class also ends here as "no control".
    T* child = about->findChild<T*>(QString::fromLatin1(name));
    if (!child) qFatal("no control %s", name);
    return child;
}

// Which panel is in front: "Panel1", "Panel2", or both/none when broken.
QString PanelInFront(const QDialog* about) {
    QStringList shown;
    // isHidden() tells whether the panel itself is hidden, not whether its window is on screen.
    // With both panels left showing the result is "Panel1,Panel2" and with neither it is empty, so
    // a broken switch never equals a single panel's name.
    for (const char* name : {"Panel1", "Panel2"})
        if (!Child(about, name)->isHidden()) shown.append(QLatin1String(name));
    return shown.join(u',');
}

void Click(const QDialog* about, const char* name) {
    QTest::mouseClick(Child(about, name), Qt::LeftButton);
}

void Hover(QWidget* label) {
    const QPointF inside(5, 5);
    // The event is built by hand, so the colours do not depend on where the real pointer is.
    // sendEvent() delivers it before returning, so the new palette can be read on the next line,
    // and it leaves ownership with the caller, so the event may live on the stack.
    QEnterEvent enter(inside, inside, label->mapToGlobal(inside));
    QApplication::sendEvent(label, &enter);
}

void Unhover(QWidget* label) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
}

QColor Background(const QWidget* label) {
    // The colour comes from the palette, not from painted pixels. It matches what is seen only
    // while the label fills its own background, which the hover test checks separately.
    return label->palette().color(QPalette::Window);
}

QColor Text(const QWidget* label) {
    return label->palette().color(QPalette::WindowText);
}

// Chooses the menu item and runs inside() while the About window is shown
// modally; closes the window afterwards if inside() left it open. True when
// the window was up, modal, during the call.
bool WhileShown(const Window& w, const char* item, const std::function<void(QDialog*)>& inside) {
    bool shown = false;
    // Queued before the menu item is triggered, because a modal showing keeps control until the
    // window closes: code after trigger() would come too late. The zero timer fires in the event
    // loop that runs during the showing, and the captured locals are still alive then.
    QTimer::singleShot(0, &w.form, [&]() {
        QDialog* about = About(w);
        // A QVERIFY or QCOMPARE that fails in inside() records the failure but returns only from
        // inside(). The guard closes the window on that path too; otherwise the showing would go
        // on and trigger() would not come back.
        const auto closeAfterwards = qScopeGuard([about]() { about->close(); });
        // Taken before inside() runs, so a callback that closes the window itself does not turn
        // the answer false.
        shown = about->isVisible() && QApplication::activeModalWidget() == about;
        inside(about);
    });
    w.trigger(item);
    return shown && About(w)->isHidden();
}

}  // namespace

class AboutWindow : public QObject {
    Q_OBJECT

private slots:
    // By default Qt quits the application when its last visible window closes. These tests close
    // windows again and again, and a quit would also end the event loop of a modal showing.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void itIsHiddenUntilAskedFor() {
        Window w;
        const auto* about = w.form.findChild<QDialog*>(QStringLiteral("Form2"));
        // Either state will do before the first request: not made yet, or made and hidden. About()
        // cannot be used here, since it ends the program when the dialog does not exist.
        QVERIFY(!about || about->isHidden());
        QVERIFY(WhileShown(w, "N3", [](QDialog*) {}));
        QVERIFY(About(w)->isHidden());
    }

    void itShowsTheProgramsInformation() {
        Window w;
        QVERIFY(WhileShown(w, "N3", [](QDialog* about) {
            QCOMPARE(about->windowTitle(), QStringLiteral("Информация"));
            QCOMPARE(about->size(), QSize(280, 311));
            // Equal minimum and maximum sizes mean that the user cannot resize the window.
            QCOMPARE(about->minimumSize(), about->maximumSize());
            QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
            QCOMPARE(Child<QLabel>(about, "Label5")->text(), QStringLiteral("\"Табловед\""));
            QCOMPARE(Child<QLabel>(about, "Label7")->text(), QStringLiteral("1.0.0.0"));
            QCOMPARE(Child<QLabel>(about, "Label9")->text(), QStringLiteral(TABLOVED_DEVELOPER));
            QCOMPARE(Child<QLabel>(about, "Label15")->text(), kSite);
            QCOMPARE(Child<QLabel>(about, "Label17")->text(), kSupport);
            QCOMPARE(Child<QLabel>(about, "Label1")->text(), QStringLiteral("О программе"));
            QCOMPARE(Child<QLabel>(about, "Label2")->text(), QStringLiteral("Обратная связь"));
            QCOMPARE(Child<QLabel>(about, "Label3")->text(), QStringLiteral("Закрыть"));
        }));
    }

    // An empty "before" means that the tested item is the first request; otherwise that item is
    // chosen first and the window closed again. "switchTo" is the bottom label clicked during that
    // first showing, if there is one.
    void eachMenuItemShowsItsPanelWhateverWasShownLast_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("switchTo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("panel");
        // clang-format off
        QTest::newRow("О программе, first")                            << ""    << ""       << "N3"  << "Panel1";
        QTest::newRow("Обратная связь, first")                         << ""    << ""       << "N16" << "Panel2";
        QTest::newRow("О программе after Обратная связь")              << "N16" << ""       << "N3"  << "Panel1";
        // Here N3 brings up Panel1, the click on Label2 puts Panel2 in front and the window closes
        // like that. The second N3 must bring Panel1 back instead of showing the panel left in
        // front.
        QTest::newRow("О программе after switching to feedback")       << "N3"  << "Label2" << "N3"  << "Panel1";
        QTest::newRow("Обратная связь after О программе")              << "N3"  << ""       << "N16" << "Panel2";
        QTest::newRow("Обратная связь after switching to the program") << "N16" << "Label1" << "N16" << "Panel2";
        // clang-format on
    }
    void eachMenuItemShowsItsPanelWhateverWasShownLast() {
        QFETCH(QString, before);
        QFETCH(QString, switchTo);
        QFETCH(QString, item);
        QFETCH(QString, panel);
        Window w;
        if (!before.isEmpty())
            QVERIFY(WhileShown(w, before.toLatin1().constData(), [&](QDialog* about) {
                if (!switchTo.isEmpty()) Click(about, switchTo.toLatin1().constData());
            }));
        QString inFront;
        // The temporary from toLatin1() lives until the end of the full expression, which covers
        // the whole showing, so the item's name stays valid. The panel is read while the window is
        // up and compared afterwards.
        QVERIFY(WhileShown(w, item.toLatin1().constData(),
                           [&](QDialog* about) { inFront = PanelInFront(about); }));
        QCOMPARE(inFront, panel);
    }

    void theBottomLabelsSwitchThePanels() {
        Window w;
        QStringList seen;
        QVERIFY(WhileShown(w, "N3", [&](QDialog* about) {
            // Labels are clicked twice in a row to show that clicking the label of the panel
            // already in front keeps it there, where a plain toggle would give Panel2, Panel1 for
            // the first two clicks.
            for (const char* label : {"Label2", "Label2", "Label1", "Label1", "Label2"}) {
                Click(about, label);
                seen.append(PanelInFront(about));
            }
            QVERIFY(about->isVisible());
        }));
        QCOMPARE(seen, (QStringList{"Panel2", "Panel2", "Panel1", "Panel1", "Panel2"}));
    }

    void hoveringColoursABottomLabel_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("hover");
        QTest::newRow("О программе") << "Label1" << kPurple;
        QTest::newRow("Обратная связь") << "Label2" << kPurple;
        QTest::newRow("Закрыть") << "Label3" << kRed;
    }
    void hoveringColoursABottomLabel() {
        QFETCH(QString, label);
        QFETCH(QColor, hover);
        Window w;
        QList<QColor> backgrounds;
        QList<QColor> texts;
        QVERIFY(WhileShown(w, "N3", [&](QDialog* about) {
            QWidget* widget = Child(about, label.toLatin1().constData());
            // Without this the palette's background would change and yet not be painted, and the
            // colour checks would still pass.
            QVERIFY(widget->autoFillBackground());
            // Three samples are taken, at rest, hovered and left again, so the lists also show
            // that leaving restores the resting colour. For Label3 the backgrounds should be
            // green, red, green.
            backgrounds.append(Background(widget));
            texts.append(Text(widget));
            Hover(widget);
            backgrounds.append(Background(widget));
            texts.append(Text(widget));
            Unhover(widget);
            backgrounds.append(Background(widget));
            texts.append(Text(widget));
        }));
        QCOMPARE(backgrounds, (QList<QColor>{kDarkGreen, hover, kDarkGreen}));
        QCOMPARE(texts, (QList<QColor>{kYellow, kYellow, kYellow}));
    }

    void thePictureAndTheSiteAddressBothOpenTheSite() {
        Window w;
        QVERIFY(WhileShown(w, "N16", [](QDialog* about) {
            Click(about, "Image1");
            Click(about, "Label15");
            QVERIFY(about->isVisible());
        }));
        // One entry for each click, in order: a picture that did nothing would leave a single
        // address here.
        QCOMPARE(w.platform.opened, (QStringList{kSite, kSite}));
    }

    void theSupportAddressStartsAMail() {
        Window w;
        QVERIFY(WhileShown(w, "N16", [](QDialog* about) {
            Click(about, "Label17");
            QVERIFY(about->isVisible());
        }));
        QCOMPARE(w.platform.opened, QStringList{"mailto:" + kSupport});
    }

    void closeEndsTheModalShowing() {
        Window w;
        bool closedByLabel = false;
        QVERIFY(WhileShown(w, "N3", [&](QDialog* about) {
            Click(about, "Label3");
            // Read straight after the click, before WhileShown closes whatever is still open.
            // Without it, a label that did nothing would go unnoticed, because WhileShown would
            // return true anyway.
            closedByLabel = about->isHidden();
        }));
        QVERIFY(closedByLabel);
        QCOMPARE(w.platform.opened, QStringList());
    }

    void enterAndEscapePressNothing_data() {
        QTest::addColumn<int>("key");
        // A plain QDialog closes on Escape and lets Enter press its default button, so staying
        // open is behaviour that the window has to arrange for itself.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscapePressNothing() {
        QFETCH(int, key);
        Window w;
        bool stillShown = false;
        QVERIFY(WhileShown(w, "N3", [&](QDialog* about) {
            QTest::keyClick(about, Qt::Key(key));
            stillShown = about->isVisible();
        }));
        QVERIFY(stillShown);
    }
};

TABLOVED_GUI_TEST_MAIN(AboutWindow)
#include "tst_about.moc"
