/*
 * Keeps one process-wide object that turns message codes into dialogs, logs unhandled failures and
 * forwards transmission calls. A message goes from MontarMensagem to Mostrar: its text is the
 * direct text or the catalogue row keyed by the code's last four characters, its '&' placeholders
 * are filled, and the installed presenter shows it or, lacking one, the diagnostic output records
 * it. The presenter, database, channel and window-name callbacks are set from outside and shared
 * by every caller through Instancia. The VASK calls only check that a channel is installed and
 * pass their arguments on.
 */
#include "TUtilitarios.h"

#include "EBancoDados.h"
#include "EExcecao.h"
#include "ENegocio.h"
#include "TDBUtils.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QtDebug>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {
const QString kTextoErroBanco = QStringLiteral("Ocorreu um erro ao tentar acessar o banco de dados.");
const QString kTextoErroGeral = QStringLiteral("Ocorreu um erro.");
const QString kLegendaCaixa = QStringLiteral("ZORV Eletrônica");
const QString kTracos = QString(68, QLatin1Char('-'));

} // namespace

TUtilitarios::TUtilitarios() = default;

// The object is built on the first call, and each later call answers the same object, so settings
// made once hold for the whole process.
TUtilitarios& TUtilitarios::Instancia() {
    static TUtilitarios utilitarios;
    return utilitarios;
}

void TUtilitarios::DefinirNomesJanela(std::function<QString()> janelaAtiva,
                                      std::function<QString()> controleFocado) {
    m_JanelaAtiva = std::move(janelaAtiva);
    m_ControleFocado = std::move(controleFocado);
}

// A database set with DefinirBanco wins; otherwise the shared access object with index 0 is used,
// which may be null and is checked by the caller.
TDBUtils* TUtilitarios::Banco() const {
    return m_Banco != nullptr ? m_Banco : TDBUtils::AccessInstance(0);
}

// Each argument fills the first '&' still present: "& de &" with {"A", "B"} gives "A de B";
// arguments left over once no '&' remains are ignored.
QString TUtilitarios::PreencherArgumentos(QString texto, const QStringList& argumentos) {
    for (const QString& argumento : argumentos) {
        const qsizetype posicao = texto.indexOf(QLatin1Char('&'));
        if (posicao < 0)
            break;
        texto.replace(posicao, 1, argumento);
    }
    return texto;
}

TDialogoMensagem TUtilitarios::MontarMensagem(const QString& codigo, int tipo, int contextoAjuda,
                                              const QString& textoDireto, int botaoPadrao,
                                              const QStringList& argumentos, int botoes) {
    if (codigo.trimmed().isEmpty())
        throw ENegocio(QStringLiteral("Código de mensagem inválida: ''"));

    TDialogoMensagem dialogo;
    // A type outside 0 to 4 is turned into 4 before the cast.
    dialogo.tipo = static_cast<TTipoMensagem>(tipo >= 0 && tipo <= 4 ? tipo : 4);
    dialogo.contextoAjuda = contextoAjuda;
    dialogo.botaoPadrao = botaoPadrao;
    dialogo.botoes = botoes;

    // A direct text that is not blank skips the catalogue entirely, so no database access happens
    // for it.
    if (!textoDireto.trimmed().isEmpty()) {
        dialogo.texto = textoDireto;
    } else {
        try {
            TDBUtils* banco = Banco();
            if (banco == nullptr)
                throw EBancoDados(QStringLiteral("Banco de dados não conectado."), 0);
            // The database failure a 0144 reports: its cause, when the user can act on it
            // (read before the catalogue's own query replaces the last failure).
            const QString causa =
                codigo.right(4) == QLatin1String("0144") ? banco->ExplicacaoUltimaFalha() : QString();
            // Only the last four characters are the catalogue key: "AB0144" and "0144" read the
            // same row.
            auto linha =
                banco->Query(QStringLiteral("SELECT NU_MENSAGEM, DE_MENSAGEM FROM SFGTBT13_MENSAGEM_SISTEMA "
                                            "WHERE NU_MENSAGEM = ?"),
                             {codigo.right(4)});
            if (linha->Vazio()) {
                dialogo.texto = QStringLiteral("Mensagem não encontrada - ") + codigo;
                dialogo.tipo = TTipoMensagem::Erro;
            } else if (codigo.size() == 6) {
                dialogo.texto =
                    codigo + QStringLiteral(" - ") + linha->Campo(QStringLiteral("DE_MENSAGEM")).AsString();
            } else {
                dialogo.texto = linha->Campo(QStringLiteral("DE_MENSAGEM")).AsString();
            }
            if (!causa.isEmpty())
                dialogo.texto += QStringLiteral("\n\n") + causa;
        } catch (const std::exception&) {
            dialogo.texto = QStringLiteral("Não foi possível acessar a base de dados");
            dialogo.tipo = TTipoMensagem::Erro;
        }
    }
    // The placeholders are filled for every text, also the direct text and the fallback texts.
    dialogo.texto = PreencherArgumentos(dialogo.texto, argumentos);
    return dialogo;
}

// Without a presenter the dialog is only written to the diagnostic output, and the caller gets the
// dialog's default result as if that button had been pressed.
int TUtilitarios::Mostrar(const TDialogoMensagem& dialogo) {
    if (m_Apresentador != nullptr)
        return m_Apresentador->Exibir(dialogo);
    qInfo().noquote() << dialogo.Legenda() + QStringLiteral(": ") + dialogo.texto;
    return dialogo.ResultadoPadrao();
}

int TUtilitarios::ExibirMensagem(const QString& codigo, int tipo, int contextoAjuda, const QString& argumento,
                                 int botaoPadrao, int botoes) {
    // The single argument goes in a list of one, so an empty argument removes the first '&' rather
    // than leaving it.
    return ExibirMensagemArgs(codigo, tipo, contextoAjuda, QString(), botaoPadrao, {argumento}, botoes);
}

int TUtilitarios::ExibirMensagemArgs(const QString& codigo, int tipo, int contextoAjuda,
                                     const QString& textoDireto, int botaoPadrao,
                                     const QStringList& argumentos, int botoes) {
    return Mostrar(MontarMensagem(codigo, tipo, contextoAjuda, textoDireto, botaoPadrao, argumentos, botoes));
}

void TUtilitarios::ExibirConfirmacaoOperacao(const QString& prefixo, int operacao) {
    // The operation indexes this table: 0 gives "0078", 1 gives "0001", 2 gives "0068"; the range
    // check before it keeps the index in bounds.
    static const char* const numeros[] = {"0078", "0001", "0068"};
    if (operacao < 0 || operacao > 2)
        return;
    ExibirMensagem(prefixo + QString::fromLatin1(numeros[operacao]), 2, 0, QString(), 0, TBotaoMensagem::OK);
}

QString TUtilitarios::TextoUsuario(const std::exception& excecao) {
    // Database failures show the fixed database text, followed by a blank line and the failure's
    // explanation when it has one.
    if (const auto* banco = dynamic_cast<const EBancoDados*>(&excecao)) {
        if (banco->Explicacao().isEmpty())
            return kTextoErroBanco;
        return kTextoErroBanco + QStringLiteral("\n\n") + banco->Explicacao();
    }
    return kTextoErroGeral;
}

QString TUtilitarios::NomeClasse(const std::exception& excecao) {
    if (const auto* propria = dynamic_cast<const EExcecao*>(&excecao))
        return propria->NomeClasse();
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; when demangling
    // fails the raw type name is logged.
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nome(
        abi::__cxa_demangle(typeid(excecao).name(), nullptr, nullptr, &estado), std::free);
    return estado == 0 ? QString::fromLatin1(nome.get()) : QString::fromLatin1(typeid(excecao).name());
}

bool TUtilitarios::TratarExcecao(const std::exception& excecao) {
    const QString textoUsuario = TextoUsuario(excecao);
    bool gravou = false;
    // A log file that cannot be opened skips the entry, yet the message box below is still shown
    // and the method answers false.
    QFile arquivo(m_ArquivoLogErro);
    if (arquivo.open(QIODevice::Append | QIODevice::Text)) {
        QTextStream saida(&arquivo);
        saida.setEncoding(QStringConverter::Utf8);
        // Both callbacks are optional; an empty std::function gives an empty name, and an empty
        // name writes no line.
        const QString janela = m_JanelaAtiva ? m_JanelaAtiva() : QString();
        const QString controle = m_ControleFocado ? m_ControleFocado() : QString();
        saida << '\n' << kTracos << '\n';
        saida << "Data e Hora: "
              << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) << '\n';
        saida << "Erro: " << textoUsuario << '\n';
        saida << "Erro Técnico: " << EExcecao::TextoDe(excecao) << '\n';
        saida << "Tipo de Erro: " << NomeClasse(excecao) << '\n';
        if (!janela.isEmpty())
            saida << "Form: " << janela << '\n';
        if (!controle.isEmpty())
            saida << "Controle: " << controle << '\n';
        saida << kTracos << '\n' << '\n';
        saida.flush();
        // Success is judged after flush, so a failed write to the disk also answers false.
        gravou = saida.status() == QTextStream::Ok;
        arquivo.close();
    }
    if (m_Apresentador != nullptr)
        m_Apresentador->ExibirCaixaSistema(textoUsuario, kLegendaCaixa, TIconeCaixa::Erro);
    else
        qCritical().noquote() << textoUsuario;
    return gravou;
}

// Every VASK forwarder below goes through this check, so a missing channel raises ENegocio before
// any argument is used.
TCanalTransmissao& TUtilitarios::CanalInstalado() const {
    if (m_Canal == nullptr) {
        throw ENegocio(QStringLiteral("Canal de transmissão não instalado."));
    }
    return *m_Canal;
}

int TUtilitarios::EnviarVASK(const QString& arquivo, QString& dataHoraRecibo, QString& protocolo,
                             const QString& servico, const QString& aplicacao) {
    return CanalInstalado().EnviarVASK(arquivo, dataHoraRecibo, protocolo, servico, aplicacao);
}

int TUtilitarios::ReceberVASK(const QString& aplicacao) {
    return CanalInstalado().ReceberVASK(aplicacao);
}

int TUtilitarios::ConsultarVASK(QStringList& lista, const QByteArray& tipoArquivo, qint16 versao,
                                const QString& caixa) {
    return CanalInstalado().ConsultarVASK(lista, tipoArquivo, versao, caixa);
}

int TUtilitarios::ObterArqMsgVASK(qint32 idMensagem, QByteArray& conteudo, const QString& caixa) {
    return CanalInstalado().ObterArqMsgVASK(idMensagem, conteudo, caixa);
}

int TUtilitarios::ExcluirVASK(qint32 idMensagem, const QString& caixa) {
    return CanalInstalado().ExcluirVASK(idMensagem, caixa);
}

int TUtilitarios::ObterInfoCertVASK(QString& certificado) {
    return CanalInstalado().ObterInfoCertVASK(certificado);
}
