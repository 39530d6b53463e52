// The least a Qt Widgets program has to do to put Zimrol's first frame on
// the screen: the same window, flags, font, title and controls, in the same
// places and with the same texts, and nothing behind them. Zimrol's start-up
// time and peak memory are measured against this program's.
//
// Left out on purpose: the window icon (the first frame paints no icon; it
// is a property the desktop reads for the title bar and the task list), the
// application name and version, the tab order, the event filters and every
// connection, since none of them changes a pixel of the first frame.

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include <array>

namespace {

struct Place {
  int x;
  int y;
  int width;
  int height;
};

constexpr std::array<Place, 4> kOptionPlaces = {{
    {4, 8, 109, 17},
    {4, 32, 109, 17},
    {4, 56, 109, 17},
    {4, 80, 109, 17},
}};

// Boxes and labels share their places; the first box is shown over a hidden
// label, the other five boxes are hidden under their labels.
constexpr std::array<Place, 6> kValuePlaces = {{
    {120, 8, 117, 19},
    {120, 32, 117, 19},
    {120, 56, 37, 19},
    {120, 80, 117, 19},
    {160, 56, 37, 19},
    {200, 56, 37, 19},
}};

QRect ToRect(const Place& p) { return {p.x, p.y, p.width, p.height}; }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);

  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  window.setWindowTitle(QStringLiteral("Зимрол"));
  window.setFixedSize(243, 106);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  window.setFont(font);

  const std::array<QString, 4> captions = {QStringLiteral("Радиан"), QStringLiteral("Градус"),
                                           QStringLiteral("Градус/мин/сек"), QStringLiteral("Град")};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    auto* option = new QRadioButton(captions[i], &window);
    option->setGeometry(ToRect(kOptionPlaces[i]));
    if (i == 0) option->setChecked(true);
  }

  // What the labels read while the radian box is empty.
  const std::array<QString, 6> texts = {QString(),          QStringLiteral("0.0°"), QStringLiteral("0°"),
                                        QStringLiteral("0.0 град"), QStringLiteral("0'"), QStringLiteral("0''")};
  QLineEdit* first_box = nullptr;
  for (std::size_t i = 0; i < kValuePlaces.size(); ++i) {
    auto* box = new QLineEdit(&window);
    box->setGeometry(ToRect(kValuePlaces[i]));
    box->setVisible(i == 0);
    if (i == 0) first_box = box;

    auto* label = new QLabel(texts[i], &window);
    label->setGeometry(ToRect(kValuePlaces[i]));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(2);
    label->setVisible(i != 0);
  }

  // Centred on the screen, as Zimrol places its window.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed = window.geometry();
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
  }
  window.show();
  first_box->setFocus(Qt::OtherFocusReason);
  return QApplication::exec();
}
