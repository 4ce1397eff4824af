#include "TArquivo.h"

#include "EArquivoInterrompido.h"
#include "TComando.h"
#include "TInconsistencia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

TArquivo::TArquivo(TDBUtils* banco) : TNegocio(banco) {}

TArquivo::~TArquivo() = default;

bool TArquivo::ValidarCaminho(bool verificarAberto) const {
    if (m_NomeArquivo.trimmed().isEmpty())
        return false;
    if (!QFileInfo(m_NomeArquivo).absoluteDir().exists())
        return false;
    return !(verificarAberto && m_Aberto);
}

bool TArquivo::AbrirLeitura() {
    if (!ValidarCaminho(true))
        return false;
    m_Aberto = false;
    m_Binario = false;
    m_Linhas.clear();
    QFile arquivo(m_NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() > kTamanhoMaximo)
        return false;
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        return false;
    // Line by line, so the whole text is never held twice (bytes and lines only).
    QStringDecoder decodificador("windows-1252");
    const QByteArrayView todos(bytes);
    qsizetype inicio = 0;
    while (inicio < todos.size()) {
        qsizetype fim = todos.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? todos.size() : fim + 1;
        if (fim < 0)
            fim = todos.size();
        if (fim > inicio && todos.at(fim - 1) == '\r')
            --fim;
        QString linha = decodificador.decode(todos.sliced(inicio, fim - inicio));
        linha.squeeze();
        m_Linhas.append(std::move(linha));
        inicio = proximo;
    }
    // Bytes that are not text (a NUL, or undefined in the code page): not an exchange file.
    m_Binario = bytes.contains('\0') || decodificador.hasError();
    m_Aberto = true;
    return true;
}

void TArquivo::Fechar() {
    m_Aberto = false;
}

QString TArquivo::Campo(const QString& linha, const TCampoArquivo& campo) {
    return linha.mid(campo.posicao - 1, campo.tamanho);
}

QString TArquivo::Rotulado(const QString& linha, const TCampoArquivo& campo) {
    return QString::fromUtf8(campo.rotulo) + Campo(linha, campo);
}

bool TArquivo::LimparInconsistencias() {
    try {
        Banco().Execute(QStringLiteral("DELETE FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = ?"),
                        {m_TipoArquivo}, ComandoInconsistencias());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TArquivo::RegistrarInconsistencia(const TDadosInconsistencia& dados, int mensagem, int linha) {
    if (!m_Inconsistencia)
        m_Inconsistencia = std::make_unique<TInconsistencia>(&Banco());
    TInconsistencia& inconsistencia = *m_Inconsistencia;
    inconsistencia.DefinirArquivo(m_TipoArquivo);
    inconsistencia.DefinirMensagem(mensagem);
    inconsistencia.DefinirLinha(linha);
    inconsistencia.DefinirConteudoCampo(dados.conteudo);
    inconsistencia.DefinirRegistro(dados.registro);
    inconsistencia.DefinirNomeEmpregado(dados.nomeEmpregado);
    inconsistencia.DefinirDataAdmissao(dados.admissao);
    inconsistencia.DefinirCategoria(dados.categoria);
    inconsistencia.DefinirPIS(dados.pis);
    inconsistencia.DefinirRazaoSocial(dados.razaoSocial);
    inconsistencia.DefinirInscricaoEmpresa(dados.inscricaoEmpresa);
    inconsistencia.DefinirTipoInscricaoEmpresa(dados.tipoInscricaoEmpresa);
    inconsistencia.DefinirRazaoSocialResponsavel(dados.razaoSocialResponsavel);
    inconsistencia.DefinirInscricaoResponsavel(dados.inscricaoResponsavel);
    inconsistencia.DefinirTipoInscricaoResponsavel(dados.tipoInscricaoResponsavel);
    DefinirCodigoErro(QString::number(mensagem).rightJustified(4, QLatin1Char('0')));
    TComando* comando = ComandoInconsistencias();
    int resposta = 0;
    try {
        if (!comando->InTransaction())
            comando->StartTransaction();
        resposta = inconsistencia.Incluir(comando);
    } catch (const std::exception&) {
        resposta = 0;
    }
    if (resposta == 1) {
        ++m_Quantidade;
        return;
    }
    m_MensagemResultado = resposta == 396 ? QStringLiteral("0396") : QStringLiteral("0144");
    DefinirCodigoErro(m_MensagemResultado);
    throw EArquivoInterrompido();
}

bool TArquivo::ConfirmarInconsistencias() {
    TComando* comando = m_Comando != nullptr ? m_Comando : m_ComandoProprio.get();
    try {
        if (comando != nullptr && comando->InTransaction())
            comando->Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TComando* TArquivo::ComandoInconsistencias() {
    if (m_Comando != nullptr)
        return m_Comando;
    if (!m_ComandoProprio)
        m_ComandoProprio = Banco().CriarComando();
    return m_ComandoProprio.get();
}

void TArquivo::Limpar() {
    m_Quantidade = 0;
    m_MensagemResultado.clear();
}

void TArquivo::LiberarAgregados() {
    m_Inconsistencia.reset();
}
