// zorv-cli: the program's command line, over the same core as the desktop.

#include "TComandoAbertura.h"
#include "TComandoAtualizarBase.h"
#include "TComandoBackup.h"
#include "TComandoCarregarRetorno.h"
#include "TComandoCli.h"
#include "TComandoEmpresa.h"
#include "TComandoEmpresas.h"
#include "TComandoFechamento.h"
#include "TComandoFechar.h"
#include "TComandoGuias.h"
#include "TComandoImportarFolha.h"
#include "TComandoIndices.h"
#include "TComandoInit.h"
#include "TComandoParticipacao.h"
#include "TComandoProtocolos.h"
#include "TComandoReceber.h"
#include "TComandoRelatorio.h"
#include "TComandoResponsavel.h"
#include "TComandoRestaurar.h"
#include "TComandoSimular.h"
#include "TComandoSolicitarReenvio.h"
#include "TComandoSolicitarSaldo.h"
#include "TComandoStatus.h"
#include "TComandoTrabalhadores.h"
#include "TComandoVinculo.h"
#include "TIbxUtils.h"
#include "TInterrupcaoCli.h"
#include "TUtilitarios.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// A fresh set of command objects, in the order the help lists them. The lookup in main keeps the
// last match, so if two commands shared a name the later one would win.
std::vector<std::unique_ptr<TComandoCli>> Comandos() {
    std::vector<std::unique_ptr<TComandoCli>> comandos;
    comandos.push_back(std::make_unique<TComandoInit>());
    comandos.push_back(std::make_unique<TComandoStatus>());
    comandos.push_back(std::make_unique<TComandoResponsavel>());
    comandos.push_back(std::make_unique<TComandoEmpresas>());
    comandos.push_back(std::make_unique<TComandoEmpresa>());
    comandos.push_back(std::make_unique<TComandoTrabalhadores>());
    comandos.push_back(std::make_unique<TComandoVinculo>());
    comandos.push_back(std::make_unique<TComandoIndices>());
    comandos.push_back(std::make_unique<TComandoAbertura>());
    comandos.push_back(std::make_unique<TComandoParticipacao>());
    comandos.push_back(std::make_unique<TComandoFechar>());
    comandos.push_back(std::make_unique<TComandoFechamento>());
    comandos.push_back(std::make_unique<TComandoSolicitarSaldo>());
    comandos.push_back(std::make_unique<TComandoSimular>());
    comandos.push_back(std::make_unique<TComandoImportarFolha>());
    comandos.push_back(std::make_unique<TComandoRelatorio>());
    comandos.push_back(std::make_unique<TComandoReceber>());
    comandos.push_back(std::make_unique<TComandoCarregarRetorno>());
    comandos.push_back(std::make_unique<TComandoGuias>());
    comandos.push_back(std::make_unique<TComandoProtocolos>());
    comandos.push_back(std::make_unique<TComandoSolicitarReenvio>());
    comandos.push_back(std::make_unique<TComandoBackup>());
    comandos.push_back(std::make_unique<TComandoRestaurar>());
    comandos.push_back(std::make_unique<TComandoAtualizarBase>());
    return comandos;
}

// Reports draw text, which needs the graphical application object (fonts); without a display
// it runs on the offscreen platform. Every other command stays a plain console program.
std::unique_ptr<QCoreApplication> Aplicacao(int& argc, char* argv[]) {
    // Scans every argument, not only the command position. A "relatorio" anywhere, even as an
    // option's value, selects the graphical application, while "--relatorio" does not match.
    bool relatorio = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "relatorio") == 0)
            relatorio = true;
    if (!relatorio)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Offscreen is chosen only when no platform is set and there is neither an X11 nor a Wayland
    // display, so an explicit QT_QPA_PLATFORM is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc is taken by reference because the Qt application object keeps referring to it for its
    // whole life.
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Each name is left-aligned in a 14-character column (the negative field width), followed by its
// description, one command per line.
QString TextoAjuda(const std::vector<std::unique_ptr<TComandoCli>>& comandos) {
    QString texto = QStringLiteral("\nComandos:\n");
    for (const auto& comando : comandos)
        texto += QStringLiteral("  %1  %2\n").arg(comando->Nome(), -14).arg(comando->Descricao());
    return texto;
}
} // namespace

int main(int argc, char* argv[]) {
    const TInterrupcaoCli interrupcao; // first: before any other thread
    // The application object must exist before the parser runs, since process() reads the
    // arguments from it.
    const std::unique_ptr<QCoreApplication> aplicacao = Aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorv-cli"));
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    const auto comandos = Comandos();

    QCommandLineParser parser;
    // The command list is appended to the description so that --help shows it.
    parser.setApplicationDescription(QStringLiteral("ZORV em linha de comando.") + TextoAjuda(comandos));
    // process() itself prints the help and ends the program when -h or --help is given.
    parser.addHelpOption();
    parser.addOption({QStringLiteral("home"),
                      QStringLiteral("Pasta da instalação (padrão: ZORV_HOME ou a pasta do programa)."),
                      QStringLiteral("pasta")});
    parser.addOption({QStringLiteral("yes"), QStringLiteral("Responde \"Sim\" às perguntas.")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Saída em JSON.")});
    parser.addOption(
        {QStringLiteral("relatorio"), QStringLiteral("Lista as inconsistências (importar-folha).")});
    parser.addOption(
        {QStringLiteral("formato-antigo"), QStringLiteral("Backup no formato da versão 1.3.3 (restaurar).")});
    parser.addOption({QStringLiteral("sem-canal"),
                      QStringLiteral("Modo de teste: nada passa pelo canal de transmissão (fechar, "
                                     "solicitar-saldo, solicitar-reenvio).")});
    // Options of the collection commands, handed to them among their arguments.
    const QStringList opcoesComando{QStringLiteral("edital"), QStringLiteral("data"), QStringLiteral("pdf"),
                                    QStringLiteral("arquivo"), QStringLiteral("modo"),
                                    QStringLiteral("protocolo")};
    parser.addOption({QStringLiteral("edital"), QStringLiteral("Mês do edital (indices demo)."),
                      QStringLiteral("AAAA-MM")});
    parser.addOption({QStringLiteral("data"), QStringLiteral("Data de recolhimento (abertura)."),
                      QStringLiteral("DD/MM/AAAA")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("Arquivo PDF do relatório (relatorio)."),
                      QStringLiteral("arquivo")});
    parser.addOption({QStringLiteral("arquivo"), QStringLiteral("Cópia do arquivo gerado (fechar)."),
                      QStringLiteral("caminho")});
    parser.addOption({QStringLiteral("modo"),
                      QStringLiteral("Tipo do arquivo devolvido: 4 guias processadas, 2 saldo rescisório, "
                                     "3 ocorrência chave de identificação (receber, carregar-retorno)."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("protocolo"),
                      QStringLiteral("Protocolo de um arquivo rescisório enviado (solicitar-reenvio)."),
                      QStringLiteral("PROTOCOLO")});
    parser.addOption({QStringLiteral("guias-validadas"),
                      QStringLiteral("O arquivo devolvido é de guias validadas (carregar-retorno).")});
    parser.addPositionalArgument(QStringLiteral("comando"), QStringLiteral("O comando a executar."));
    // Options after the command word are still parsed as options, so "zorv-cli fechar --sem-canal"
    // works.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // An unknown option or a missing option value makes process() report it and end the program
    // here.
    parser.process(*aplicacao);

    const QStringList posicionais = parser.positionalArguments();
    // With no command word, the help goes to stderr with exit code 2, which keeps usage errors
    // apart from a command's failure code 1.
    if (posicionais.isEmpty()) {
        erro << parser.helpText();
        return 2;
    }
    TComandoCli* escolhido = nullptr;
    // There is no break, so the last command with a matching name is the one chosen.
    for (const auto& comando : comandos)
        if (comando->Nome() == posicionais.first())
            escolhido = comando.get();
    if (escolhido == nullptr) {
        erro << "Comando desconhecido: " << posicionais.first() << '\n' << TextoAjuda(comandos);
        return 2;
    }

    // With --yes, the terminal presenter answers "Sim" to questions. It is installed before the
    // command runs, so the command's messages go through it.
    TApresentadorTerminal apresentador(parser.isSet(QStringLiteral("yes")));
    TUtilitarios::Instancia().DefinirApresentador(&apresentador);
    // --home takes precedence over TInstalacao::PastaPadrao.
    const QString pasta = parser.isSet(QStringLiteral("home")) ? parser.value(QStringLiteral("home"))
                                                               : TInstalacao::PastaPadrao();
    // The words after the command word become the command's own arguments, and the options are
    // appended to them below.
    TContextoCli contexto{TInstalacao(pasta),
                          parser.isSet(QStringLiteral("json")),
                          apresentador,
                          posicionais.mid(1),
                          saida,
                          erro};
    // Flag options are passed on as "--name" entries. They go after the positional words, in this
    // list's order rather than the order the user typed them.
    for (const QString& marca : {QStringLiteral("relatorio"), QStringLiteral("sem-canal"),
                                 QStringLiteral("formato-antigo"), QStringLiteral("guias-validadas")})
        if (parser.isSet(marca))
            contexto.argumentos << QStringLiteral("--") + marca;
    // Valued options are passed on as two entries, so --modo 4 adds "--modo" and then "4".
    for (const QString& opcao : opcoesComando)
        if (parser.isSet(opcao))
            contexto.argumentos << QStringLiteral("--") + opcao << parser.value(opcao);
    int codigo = 0;
    try {
        codigo = escolhido->Executar(contexto);
    } catch (const std::exception& falha) {
        // A failure escaping the command is reported through the utility object and becomes exit
        // code 1.
        TUtilitarios::Instancia().TratarExcecao(falha);
        codigo = 1;
    }
    // The command's output is flushed before any interruption note is written to stderr.
    saida.flush();
    // A long task stopped by Ctrl+C or SIGTERM rolled back; work it had committed before the
    // request was reported as done.
    if (TInterrupcaoCli::Pedida() && codigo != 0) {
        // Only a command that failed is marked as interrupted; one that finished with 0 keeps its
        // code even if a signal came.
        erro << "interrompido\n";
        // Follows the shell's 128-plus-signal convention, so SIGINT gives 130 and SIGTERM gives
        // 143.
        codigo = 128 + TInterrupcaoCli::Sinal();
    }
    erro.flush();
    // The access object is released while the presenter is still installed.
    TDBUtils::LiberarInstancia();
    // The pointer is cleared before the local presenter goes out of scope, so the utility object
    // does not keep a dangling presenter.
    TUtilitarios::Instancia().DefinirApresentador(nullptr);
    return codigo;
}
