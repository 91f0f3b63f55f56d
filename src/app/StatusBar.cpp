/*
 * Builds a row of fixed-width labels from kLayout and reports a left press anywhere on it through
 * clicked().
 */
#include "app/StatusBar.h"

#include <QMouseEvent>

namespace app {
namespace {

struct PanelLayout {
    int width;
    Qt::Alignment alignment;
};

// One entry per panel, in panel order; the constructor uses the same index for both.
constexpr std::array<PanelLayout, StatusBar::kPanelCount> kLayout{{
    {90, Qt::AlignLeft | Qt::AlignVCenter},
    {90, Qt::AlignCenter},
    {65, Qt::AlignCenter},
    {50, Qt::AlignCenter},
}};

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    // The skin stylesheet selects the bar by this name.
    setObjectName(QStringLiteral("StatusBar1"));
    // Without this, a QWidget subclass does not paint its stylesheet background.
    setAttribute(Qt::WA_StyledBackground, true);
    setCursor(Qt::PointingHandCursor);
    int x = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAlignment(kLayout[static_cast<std::size_t>(i)].alignment);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setGeometry(x, 0, kLayout[static_cast<std::size_t>(i)].width, 19);
        // Lets presses on a label reach the bar's mousePressEvent().
        label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // Panels start at 0, 90, 180 and 245.
        x += kLayout[static_cast<std::size_t>(i)].width;
        m_panels[static_cast<std::size_t>(i)] = label;
    }
}

// A panel number outside 0 to 3 throws std::out_of_range.
QLabel* StatusBar::panel(int panel) const {
    return m_panels.at(static_cast<std::size_t>(panel));
}

QString StatusBar::panelText(int panel) const {
    return this->panel(panel)->text();
}

void StatusBar::setPanelText(int panel, const QString& text) {
    this->panel(panel)->setText(text);
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

}  // namespace app
