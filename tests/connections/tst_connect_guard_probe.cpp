// Lookups by a wrong name: each is refused with a warning and nothing else, so the probe passes on its
// own and only the GUI tests' connection guard can fail it.
#include <QObject>
#include <QtTest>

class ConnectGuardProbe : public QObject {
    Q_OBJECT

private slots:
    void badSignal() {
        QObject sender;
        QVERIFY(!connect(&sender, SIGNAL(noSuchSignal()), &sender, SLOT(deleteLater())));
    }

    void badSlot() {
        QObject sender;
        QVERIFY(!connect(&sender, SIGNAL(destroyed()), &sender, SLOT(noSuchSlot())));
    }

    void badDisconnect() {
        QObject sender;
        QVERIFY(!disconnect(&sender, SIGNAL(noSuchSignal()), nullptr, nullptr));
    }

    void badInvokedMethod() {
        QObject target;
        QVERIFY(!QMetaObject::invokeMethod(&target, "noSuchMethod"));
    }
};

QTEST_GUILESS_MAIN(ConnectGuardProbe)
#include "tst_connect_guard_probe.moc"
