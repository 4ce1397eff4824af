/*
 * Loads the transmission channel library on first use, under a mutex, and resolves its seven
 * calls. Each call is wrapped so that Qt strings go in as UTF-8 and the library's texts come back
 * copied and then released through its own release call. Candidates are tried in order, and the
 * first one that loads with every call resolved is kept. Failures collect one error per candidate
 * and warn once. While the library is unavailable, each wrapper returns its own unavailable code
 * without calling anything.
 */
#include "TCanalBiblioteca.h"

#include "KelVASK.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QtDebug>
#include <type_traits>

struct TCanalBiblioteca::TFuncoes {
    // The pointer types come from the KelVASK.h declarations, so each resolved symbol is called
    // with the declared signature.
    decltype(&::EnviarVASK) enviar = nullptr;
    decltype(&::ReceberVASK) receber = nullptr;
    decltype(&::ConsultarVASK) consultar = nullptr;
    decltype(&::ObterArqMsgVASK) obterArqMsg = nullptr;
    decltype(&::ExcluirVASK) excluir = nullptr;
    decltype(&::ObterInfoCertVASK) obterInfoCert = nullptr;
    decltype(&::LiberarVASK) liberar = nullptr;
};

namespace {
// QLibrary adds the platform's prefix and suffix to this base name.
const QString kNome = QStringLiteral("KelVASK");

// A text answered by the library, released after the copy.
class TTextoCanal {
public:
    // Owns the char pointer the library fills through Endereco, and hands it to the release call
    // on destruction, null or not.
    explicit TTextoCanal(decltype(&::LiberarVASK) liberar) : m_Liberar(liberar) {}
    ~TTextoCanal() { m_Liberar(m_Texto); }
    TTextoCanal(const TTextoCanal&) = delete;
    TTextoCanal& operator=(const TTextoCanal&) = delete;
    char** Endereco() { return &m_Texto; }
    bool Vazio() const { return m_Texto == nullptr; }
    QString Texto() const { return QString::fromUtf8(m_Texto); }

private:
    decltype(&::LiberarVASK) m_Liberar;
    char* m_Texto = nullptr;
};
} // namespace

TCanalBiblioteca::TCanalBiblioteca() = default;

TCanalBiblioteca::TCanalBiblioteca(const QString& arquivo) : m_ArquivoFixo(arquivo) {}

// The library stays loaded until the process ends (QLibrary does not unload it): it keeps
// process-wide state of its own, such as its cryptographic context.
TCanalBiblioteca::~TCanalBiblioteca() = default;

// The order is: the fixed file, then the ZORV_CANAL variable, then the application's folder, then
// the bare name. The fixed file or the variable, when set, is the only candidate.
QStringList TCanalBiblioteca::Candidatos() const {
    if (!m_ArquivoFixo.isEmpty())
        return {m_ArquivoFixo};
    const QString ambiente = qEnvironmentVariable("ZORV_CANAL");
    if (!ambiente.isEmpty())
        return {ambiente};
    QStringList candidatos;
    if (QCoreApplication::instance() != nullptr)
        candidatos << QDir(QCoreApplication::applicationDirPath()).filePath(kNome);
    candidatos << kNome; // the system's library path
    return candidatos;
}

bool TCanalBiblioteca::CarregarDe(const QString& candidato) {
    auto biblioteca = std::make_unique<QLibrary>(candidato);
    if (!biblioteca->load()) {
        m_Erros << QStringLiteral("%1: %2").arg(candidato, biblioteca->errorString());
        return false;
    }
    auto funcoes = std::make_unique<TFuncoes>();
    QStringList ausentes;
    // The generic lambda casts each resolved address to the exact type of the member it fills, and
    // gathers the missing names into one error.
    const auto resolver = [&](auto& funcao, const char* nome) {
        funcao = reinterpret_cast<std::remove_reference_t<decltype(funcao)>>(biblioteca->resolve(nome));
        if (funcao == nullptr)
            ausentes << QLatin1String(nome);
    };
    resolver(funcoes->enviar, "EnviarVASK");
    resolver(funcoes->receber, "ReceberVASK");
    resolver(funcoes->consultar, "ConsultarVASK");
    resolver(funcoes->obterArqMsg, "ObterArqMsgVASK");
    resolver(funcoes->excluir, "ExcluirVASK");
    resolver(funcoes->obterInfoCert, "ObterInfoCertVASK");
    resolver(funcoes->liberar, "LiberarVASK");
    if (!ausentes.isEmpty()) {
        m_Erros << QStringLiteral("%1: chamadas ausentes: %2")
                       .arg(biblioteca->fileName(), ausentes.join(QStringLiteral(", ")));
        return false;
    }
    // The library and its table are kept only when the load succeeded and all seven calls
    // resolved.
    m_Biblioteca = std::move(biblioteca);
    m_Funcoes = std::move(funcoes);
    return true;
}

// Once loaded it answers true without trying again. A failed attempt retries every candidate, but
// only the first failure is logged; later failures stay silent while Erro() still reports the
// latest errors.
bool TCanalBiblioteca::Carregar() {
    QMutexLocker trava(&m_Trava);
    if (m_Funcoes)
        return true;
    m_Erros.clear();
    for (const QString& candidato : Candidatos())
        if (CarregarDe(candidato)) {
            m_Erros.clear();
            m_AvisoDado = false;
            return true;
        }
    if (!m_AvisoDado) {
        qWarning().noquote() << QStringLiteral("Canal de transmissão %1 indisponível:\n%2")
                                    .arg(kNome, m_Erros.join(QLatin1Char('\n')));
        m_AvisoDado = true;
    }
    return false;
}

bool TCanalBiblioteca::Carregada() const {
    QMutexLocker trava(&m_Trava);
    return m_Funcoes != nullptr;
}

QString TCanalBiblioteca::Erro() const {
    QMutexLocker trava(&m_Trava);
    return m_Erros.join(QLatin1Char('\n'));
}

QString TCanalBiblioteca::Arquivo() const {
    QMutexLocker trava(&m_Trava);
    return m_Biblioteca ? m_Biblioteca->fileName() : QString();
}

// Every wrapper goes through here, so a failed load is retried on each call.
const TCanalBiblioteca::TFuncoes* TCanalBiblioteca::Funcoes() {
    return Carregar() ? m_Funcoes.get() : nullptr;
}

// The receipt time and protocol are overwritten only when the library returned them; otherwise the
// caller's values stay. The UTF-8 temporaries last until the call returns.
int TCanalBiblioteca::EnviarVASK(const QString& arquivo, QString& dataHoraRecibo, QString& protocolo,
                                 const QString& servico, const QString& aplicacao) {
    const TFuncoes* funcoes = Funcoes();
    if (funcoes == nullptr)
        return EnvioIndisponivel;
    TTextoCanal recibo(funcoes->liberar);
    TTextoCanal numero(funcoes->liberar);
    const int resultado = funcoes->enviar(arquivo.toUtf8().constData(), recibo.Endereco(), numero.Endereco(),
                                          servico.toUtf8().constData(), aplicacao.toUtf8().constData());
    if (!recibo.Vazio())
        dataHoraRecibo = recibo.Texto();
    if (!numero.Vazio())
        protocolo = numero.Texto();
    return resultado;
}

int TCanalBiblioteca::ReceberVASK(const QString& aplicacao) {
    const TFuncoes* funcoes = Funcoes();
    if (funcoes == nullptr)
        return RecebimentoIndisponivel;
    return funcoes->receber(aplicacao.toUtf8().constData());
}

// The list is cleared first, so it stays empty unless the result is 0 with a text, which is split
// at each line break.
int TCanalBiblioteca::ConsultarVASK(QStringList& lista, const QByteArray& tipoArquivo, qint16 versao,
                                    const QString& caixa) {
    lista.clear();
    const TFuncoes* funcoes = Funcoes();
    if (funcoes == nullptr)
        return CaixaIndisponivel;
    TTextoCanal texto(funcoes->liberar);
    const int resultado =
        funcoes->consultar(texto.Endereco(), tipoArquivo.constData(), versao, caixa.toUtf8().constData());
    if (resultado == 0 && !texto.Vazio())
        lista = texto.Texto().split(QLatin1Char('\n'));
    return resultado;
}

// The content is filled only on result 0 with data and a non-negative size, and the buffer is
// handed back to the release call whatever the result.
int TCanalBiblioteca::ObterArqMsgVASK(qint32 idMensagem, QByteArray& conteudo, const QString& caixa) {
    conteudo.clear();
    const TFuncoes* funcoes = Funcoes();
    if (funcoes == nullptr)
        return CaixaIndisponivel;
    unsigned char* dados = nullptr;
    int64_t tamanho = 0;
    const int resultado = funcoes->obterArqMsg(idMensagem, &dados, &tamanho, caixa.toUtf8().constData());
    if (resultado == 0 && dados != nullptr && tamanho >= 0)
        conteudo = QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    funcoes->liberar(dados);
    return resultado;
}

int TCanalBiblioteca::ExcluirVASK(qint32 idMensagem, const QString& caixa) {
    const TFuncoes* funcoes = Funcoes();
    if (funcoes == nullptr)
        return CaixaIndisponivel;
    return funcoes->excluir(idMensagem, caixa.toUtf8().constData());
}

// Unlike ConsultarVASK, the certificate text is taken whenever one was returned, whatever the
// result.
int TCanalBiblioteca::ObterInfoCertVASK(QString& certificado) {
    const TFuncoes* funcoes = Funcoes();
    if (funcoes == nullptr)
        return CertificadoIndisponivel;
    TTextoCanal texto(funcoes->liberar);
    const int resultado = funcoes->obterInfoCert(texto.Endereco());
    if (!texto.Vazio())
        certificado = texto.Texto();
    return resultado;
}
