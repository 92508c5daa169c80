// The floor for start-up: a bare Qt window showing one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("PAIRLET"));
    label.show();
    return app.exec();
}
