// The Devices list: its table model, and the dialog that refreshes it only while shown.
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "WindowFixture.h"
#include "app/DeviceTableModel.h"
#include "app/DevicesDialog.h"
#include "app/MainWindow.h"
#include "app/TrafficFigures.h"
#include "app/Translations.h"

using app::DeviceTableModel;

namespace {

// The time last seen is the same for each device, which lets the model test expect 14:30 without
// passing it in.
core::DeviceFigures device(const char* address, int open, std::uint64_t bytes, bool blocked) {
    core::DeviceFigures figures;
    figures.address = QString::fromLatin1(address);
    figures.openConnections = open;
    figures.bytesToday = bytes;
    figures.lastSeen = QDateTime(QDate(2024, 5, 6), QTime(14, 30));
    figures.blocked = blocked;
    return figures;
}

// Reads the display role, the default of data(). A cell without a value comes back as an empty
// string.
QString text(const DeviceTableModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

}  // namespace

class DevicesDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void modelShowsEachDevice();
    void modelKeepsRowsInPlace();
    void dialogRefreshesOnlyWhileShown();
    void dialogIsMirroredInRightToLeftLanguages();
};

void DevicesDialogTest::modelShowsEachDevice() {
    DeviceTableModel model;
    // The first device is in use and allowed, the second idle and blocked, so both states of the
    // Blocked column are covered.
    model.setDevices({device("192.168.1.23", 2, 1536, false), device("10.0.0.9", 0, 0, true)});
    QCOMPARE(model.rowCount(), 2);
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(model.columnCount(), int(DeviceTableModel::ColumnCount));
    QCOMPARE(text(model, 0, DeviceTableModel::Address), QStringLiteral("192.168.1.23"));
    // Expected texts are built with the default locale, so the test does not depend on the digits
    // or time format of the machine.
    QCOMPARE(text(model, 0, DeviceTableModel::Connections), QLocale().toString(2));
    QCOMPARE(text(model, 0, DeviceTableModel::Today), app::TrafficFigures::size(1536));
    // Only the time of day is expected; the date set by the helper does not appear.
    QCOMPARE(text(model, 0, DeviceTableModel::LastSeen),
             QLocale().toString(QTime(14, 30), QLocale::ShortFormat));
    QVERIFY(text(model, 0, DeviceTableModel::Blocked).isEmpty());
    QCOMPARE(text(model, 1, DeviceTableModel::Blocked), DeviceTableModel::tr("Blocked"));
    // Rows 0 and 1 exist, so index(2, 0) is invalid, and the model has to answer it with an empty
    // variant.
    QVERIFY(!model.data(model.index(2, 0)).isValid());
}

// New addresses are added below the rows shown, which change in place (a chosen row stays
// chosen); a list that no longer starts with the rows shown (a new Start) replaces them.
void DevicesDialogTest::modelKeepsRowsInPlace() {
    DeviceTableModel model;
    model.setDevices({device("192.168.1.23", 1, 10, false)});
    // The spies are attached after the first fill, so they count only what the later calls cause.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setDevices({device("192.168.1.23", 0, 99, true), device("10.0.0.9", 1, 5, false)});
    QCOMPARE(inserted.size(), 1);
    // Argument 1 of rowsInserted is the first new row, here 1, just below the row already shown.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(text(model, 0, DeviceTableModel::Today), app::TrafficFigures::size(99));
    model.setDevices({device("10.0.0.9", 1, 5, false)});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 1);
}

void DevicesDialogTest::dialogRefreshesOnlyWhileShown() {
    WindowFixture f;
    f.window->devicesClick();
    app::DevicesDialog* dialog = f.window->devicesDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->refreshTimer().isActive());
    QCOMPARE(dialog->refreshTimer().interval(), app::DevicesDialog::kRefreshMs);
    // Nobody used the lines yet: nothing to block.
    QCOMPARE(dialog->model().rowCount(), 0);
    QVERIFY(!dialog->blockButton()->isEnabled());
    dialog->hide();
    QVERIFY(!dialog->refreshTimer().isActive());
    f.window->devicesClick();
    // The second click shows the same dialog again instead of building another, and its timer
    // starts anew.
    QCOMPARE(f.window->devicesDialog(), dialog);
    QVERIFY(dialog->refreshTimer().isActive());
}

namespace {

// Where the dialog in `language` puts its first column and its Block button.
struct Places {
    bool rightToLeft;
    bool addressFirstFromLeft;
    bool blockLeftOfClose;
};

// Installs the language before the window is built and puts English back before returning, so a
// call leaves no language behind for the next one.
Places placesIn(const QString& language) {
    app::Translations::install(language);
    WindowFixture f;
    f.window->devicesClick();
    app::DevicesDialog* dialog = f.window->devicesDialog();
    dialog->model().setDevices({device("192.168.1.23", 2, 1536, false)});
    // Applies the pending layout at once; the button positions read below would otherwise depend
    // on events not yet handled.
    dialog->layout()->activate();
    const QHeaderView* header = dialog->table()->horizontalHeader();
    const QPushButton* close = nullptr;
    // Close is found as the push button that is not Block. A further button in the dialog would
    // make this choice ambiguous.
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button != dialog->blockButton()) {
            close = button;
        }
    }
    // Left edge in the dialog's own coordinates, so buttons can be compared whatever widgets lie
    // between them and the dialog.
    const auto x = [&](const QWidget* widget) { return widget->mapTo(dialog, QPoint()).x(); };
    // A smaller x is further left. If no other button is found, blockLeftOfClose is false in both
    // languages, and the final comparison of the test fails.
    Places places{dialog->isRightToLeft(),
                  header->sectionViewportPosition(DeviceTableModel::Address) <
                      header->sectionViewportPosition(DeviceTableModel::ColumnCount - 1),
                  close != nullptr && x(dialog->blockButton()) < x(close)};
    app::Translations::install(QStringLiteral("en"));
    return places;
}

}  // namespace

// In Persian the dialog reads from the right: the address column first at the right, and the
// Block button on the other side of Close.
void DevicesDialogTest::dialogIsMirroredInRightToLeftLanguages() {
    const Places english = placesIn(QStringLiteral("en"));
    const Places persian = placesIn(QStringLiteral("fa"));
    QVERIFY(!english.rightToLeft);
    QVERIFY(persian.rightToLeft);
    QVERIFY(english.addressFirstFromLeft);
    QVERIFY(!persian.addressFirstFromLeft);
    // Which side Block takes in English is left open; what counts is that Persian gives the
    // opposite.
    QCOMPARE(persian.blockLeftOfClose, !english.blockLeftOfClose);
}

QTEST_MAIN(DevicesDialogTest)
#include "tst_devices_dialog.moc"
