#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

// The screens of the desktop tests: the primary one of 800x600 pixels (the offscreen platform's
// own), and a larger one to its right, so that the windows' placement meets a small screen
// and a second screen.
inline constexpr QRect kTelaPrincipalTeste{0, 0, 800, 600};
inline constexpr QRect kSegundaTelaTeste{800, 0, 1600, 1000};

// The one application object of the desktop test program, on the offscreen platform (no
// display is needed) with the two screens above, with a fixed time zone.
inline QApplication& AplicacaoTeste() {
    static int argc = 1;
    static char nome[] = "zorv_tests_desktop";
    static char* argv[] = {nome, nullptr};
    static QApplication* aplicacao = [] {
        const QString configuracao = QDir::temp().filePath(
            QStringLiteral("zorv-telas-teste-%1.json").arg(QCoreApplication::applicationPid()));
        QFile arquivo(configuracao);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const auto tela = [](const char* nomeTela, const QRect& r) {
                return QStringLiteral(
                           "{\"name\": \"%1\", \"x\": %2, \"y\": %3, \"width\": %4, \"height\": %5, "
                           "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}")
                    .arg(QLatin1String(nomeTela))
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
            };
            arquivo.write(
                QStringLiteral("{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": true, "
                               "\"screens\": [%1, %2]}")
                    .arg(tela("Principal", kTelaPrincipalTeste), tela("Segunda", kSegundaTelaTeste))
                    .toUtf8());
            arquivo.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + configuracao).toUtf8());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qputenv("TZ", "America/Sao_Paulo");
        auto* nova = new QApplication(argc, argv);
        QFile::remove(configuracao);
        return nova;
    }();
    return *aplicacao;
}

// After QCoreApplication::exit (the program asked to stop) every event loop returns at once,
// and later ones too; one turn of the application's own loop, quit at once, lets the next tests
// run their windows again.
inline void RetomarLacosDeEventos() {
    QTimer::singleShot(0, &AplicacaoTeste(), &QCoreApplication::quit);
    QCoreApplication::exec();
}
