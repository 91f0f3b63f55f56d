// Saves a picture of the Main page with two balancing lines, for the README: line 1 names the
// instances it serves, line 2 (beside large figures) only how many. Made under the offscreen
// platform, so that it needs no display:
//   QT_QPA_PLATFORM=offscreen build/default/tests/app/grab-line-captions docs/balancing-lines.png
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "WindowFixture.h"
#include "app/Skins.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: grab-line-captions PICTURE.png\n");
        return 2;
    }
    app::Skins::apply(QStringLiteral("Light"));
    WindowFixture fixture;
    app::MainWindow& window = *fixture.window;
    core::RuntimeState& state = window.engine().state();
    state.setRunning(true);
    for (int n = 1; n <= core::kInstanceCount; ++n) {
        state.setInstanceStatus(
            n, n == 3 ? core::InstanceStatus::Connecting : core::InstanceStatus::Connected);
    }
    state.setLineView(1, core::LineView::balancing({1, 2, 4}, 0.75, 48.5));
    state.setLineView(2, core::LineView::balancing({1, 2, 3, 4}, 912.4, 1013.99));
    state.setTotalMB(1975.63);
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "grab-line-captions: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
