// bare_label: the smallest Qt window, a QLabel that quits at its first paint
// and prints "<nanoseconds since the epoch> <peak kB>", as a yardstick for
// the game's start-up.

#include <QApplication>
#include <QLabel>

#include "first_paint.h"

namespace {

class Label : public QLabel {
public:
    using QLabel::QLabel;
protected:
    // Reported as the paint begins, the moment the game's probe reports too.
    void paintEvent(QPaintEvent*) override { ReportFirstPaintAndQuit(); }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Label label(QStringLiteral("Hello"));
    label.show();
    return QApplication::exec();
}
