#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget main;
    main.setWindowTitle(QStringLiteral("Kalmenar v.1.9b"));
    main.setFixedSize(351, 206);
    main.show();
    return app.exec();
}
