// zorv-banco: the bank simulator. Answers the rescission files the transmission channel accepted
// with their processed guides and the balance requests with their balance files, left in the
// channel's mailbox for the program's next receipt.

#include "TRegistro.h"
#include "TSimuladorBanco.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTextStream>

namespace {

// A date option "dd/mm/aaaa"; today when not given. False when given and not a date.
bool LerData(const QCommandLineParser& parser, const QString& opcao, QDate& data) {
    // When the option is absent the date is today and the call succeeds. Only a given text that is
    // not a real date fails, such as day 32 of a month, because QDate::fromString then returns an
    // invalid date.
    if (!parser.isSet(opcao)) {
        data = QDate::currentDate();
        return true;
    }
    // The format needs a two-digit day, a two-digit month and a four-digit year, which matches the
    // DD/MM/AAAA shown in the help.
    data = QDate::fromString(parser.value(opcao), QStringLiteral("dd/MM/yyyy"));
    return data.isValid();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication aplicacao(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zorv-banco"));
    QTextStream saida(stdout);
    QTextStream erro(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulador do banco: responde aos arquivos rescisórios enviados pelo canal de "
                       "transmissão com o arquivo de guias processadas e às solicitações de saldo com o "
                       "arquivo de saldo rescisório, deixados na caixa postal."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("canal"),
                      QStringLiteral("Pasta do canal (padrão: o valor Caminho do registro do canal)."),
                      QStringLiteral("pasta")});
    parser.addOption({QStringLiteral("quitacao"), QStringLiteral("Data de quitação (padrão: hoje)."),
                      QStringLiteral("DD/MM/AAAA")});
    parser.addOption({QStringLiteral("processamento"), QStringLiteral("Data de processamento (padrão: hoje)."),
                      QStringLiteral("DD/MM/AAAA")});
    parser.addOption({QStringLiteral("saldo"), QStringLiteral("Data de gravação dos arquivos de saldo (padrão: hoje)."),
                      QStringLiteral("DD/MM/AAAA")});
    parser.addOption({QStringLiteral("banco"), QStringLiteral("Banco que recebeu (padrão: 104)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("agencia"), QStringLiteral("Agência (padrão: 1234)."), QStringLiteral("N")});
    parser.addOption({QStringLiteral("rejeitar-reenvio"),
                      QStringLiteral("Responde às solicitações de reenvio com um arquivo de reenvio rejeitado, "
                                     "com este código de rejeição (01 a 16)."),
                      QStringLiteral("CODIGO")});
    // QCommandLineParser::process handles --help and unknown options itself: it prints its text
    // and ends the program before any of the checks below.
    parser.process(aplicacao);

    QString canal = parser.value(QStringLiteral("canal"));
    // Without --canal, the folder is read from the registry value "Caminho" under "Ambiente\\".
    // value(0) gives an empty text when nothing was read, so a missing value falls through to the
    // check below.
    if (canal.isEmpty())
        canal = TRegistro().LerRegistro(QStringLiteral("Ambiente\\"), {QStringLiteral("Caminho")}).value(0).trimmed();
    // Exit code 2 marks a usage or configuration error. It is returned before the mailbox is
    // touched.
    if (canal.isEmpty() || !QDir(canal).exists()) {
        erro << "Pasta do canal não registrada ou inexistente: informe --canal PASTA.\n";
        return 2;
    }
    QDate quitacao;
    QDate processamento;
    QDate saldo;
    // The checks stop at the first invalid date, and all three dates share one message.
    if (!LerData(parser, QStringLiteral("quitacao"), quitacao) ||
        !LerData(parser, QStringLiteral("processamento"), processamento) ||
        !LerData(parser, QStringLiteral("saldo"), saldo)) {
        erro << "Data inválida: use DD/MM/AAAA.\n";
        return 2;
    }
    // This is read even when the option is absent. That gives an empty text, which is passed to
    // the simulator as it is.
    const QString rejeicao = parser.value(QStringLiteral("rejeitar-reenvio")).trimmed();
    // The code must be exactly two characters with a value from 1 to 16. "7" is refused for its
    // size and "17" for its value. A non-numeric text converts to 0 and fails the lower bound.
    if (parser.isSet(QStringLiteral("rejeitar-reenvio")) &&
        (rejeicao.size() != 2 || rejeicao.toInt() < 1 || rejeicao.toInt() > 16)) {
        erro << "Código de rejeição inválido: use 01 a 16.\n";
        return 2;
    }
    // Every setting must be in place before Responder, because that call writes the answer files.
    TSimuladorBanco simulador(canal);
    simulador.DefinirRejeicaoReenvio(rejeicao);
    simulador.RespostaSaldo().DefinirDataGravacao(saldo);
    TRespostaGuiasProcessadas& resposta = simulador.Resposta();
    resposta.DefinirDataQuitacao(quitacao);
    resposta.DefinirDataProcessamento(processamento);
    // Bank and agency are only replaced when given, so otherwise the response keeps its own
    // values.
    if (parser.isSet(QStringLiteral("banco")))
        resposta.DefinirBanco(parser.value(QStringLiteral("banco")).toInt());
    if (parser.isSet(QStringLiteral("agencia")))
        resposta.DefinirAgencia(parser.value(QStringLiteral("agencia")).toInt());

    // Responder returns the names of the files it wrote. Names ending in ".vss" are reported as
    // balance files and all others as processed guides.
    const QStringList respostas = simulador.Responder();
    for (const QString& nome : respostas)
        saida << (nome.endsWith(QLatin1String(".vss")) ? "Saldo rescisório: " : "Guias processadas: ") << nome << '\n';
    // The "nothing to answer" line is printed only when there was also no failure, so a failed run
    // is not reported as an empty mailbox.
    if (respostas.isEmpty() && simulador.Falha().isEmpty())
        saida << "Nenhum arquivo rescisório ou solicitação de saldo a responder.\n";
    // The standard output is flushed before the failure goes to the error output, so the list of
    // written files comes first.
    saida.flush();
    if (!simulador.Falha().isEmpty()) {
        erro << "Falha: " << simulador.Falha() << '\n';
        // Exit code 1 marks a failure while answering, even if some files were already written.
        // Exit code 2 marks bad arguments.
        return 1;
    }
    return 0;
}
