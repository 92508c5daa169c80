// The floor for start-up: a bare Qt window with the program's first window's
// title and size, showing one label.
#include <QApplication>
#include <QLabel>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("PAIRLET"));
    window.setWindowTitle(QStringLiteral("WELCOME TO PAIRLET"));
    window.setFixedSize(337, 128);
    window.show();
    return app.exec();
}
