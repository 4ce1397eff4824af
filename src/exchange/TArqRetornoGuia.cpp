/*
 * Loads a guides file returned by the bank, from bytes or from a path, keeps a copy when asked,
 * and then either hands a rejected-resend notice to its reader or checks the guides and stores
 * them. Both entry points reset the state and set kind 3, then call Executar, and confirm the
 * inconsistencies at the end whatever the outcome. Executar trims the lines, tells a notice apart,
 * calls Validar and then Gravar, and shows the tree only after the commit. Gravar walks records
 * 10, 40 and 42 inside one transaction. The first failed write or database error rolls it all back
 * and records 442 at the line being processed.
 */
#include "TArqRetornoGuia.h"

#include "EArquivoInterrompido.h"
#include "EBancoDados.h"
#include "ENegocio.h"
#include "TArqReeenvioRejeitado.h"
#include "TArquivosGuardados.h"
#include "TArvore.h"
#include "TEscopoTransacao.h"
#include "TGuiaEmpresa.h"
#include "TGuiaTrabalhador.h"
#include "TLayoutRescisorio.h"
#include "TLeituraFolha.h"
#include "TLeituraGuia.h"
#include "TProtocolo.h"
#include "TValidacao.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <stdexcept>

namespace {

using L = TLayoutRescisorio;

// Where a rejected-resend notice's header ends: the rest of its first line is blank.
constexpr int kFimAvisoReenvio = 90;

// Recorded against the line whose storing failed; its four-digit form "0442" becomes the result
// message.
constexpr int kGravacaoFalhou = 442;

// A write the load cannot go on without has failed.
class EGravacaoGuia : public std::runtime_error {
public:
    EGravacaoGuia() : std::runtime_error("gravação das guias interrompida") {}
};

// A false write result becomes EGravacaoGuia, so Gravar's loop stops at the first failed write and
// falls into its rollback.
void Exigir(bool gravado) {
    if (!gravado)
        throw EGravacaoGuia();
}

} // namespace

// The kind is checked before anything else; a null tree is allowed, and MostrarNaArvore then does
// nothing.
TArqRetornoGuia::TArqRetornoGuia(TDBUtils* banco, int tipoGuia, TArvore* arvore)
    : TArqGuia(banco), m_TipoGuia(tipoGuia), m_Arvore(arvore) {
    if (tipoGuia != kValidadas && tipoGuia != kProcessadas)
        throw ENegocio(QStringLiteral("Tipo de Guia não definido."));
}

TArqRetornoGuia::~TArqRetornoGuia() = default;

QString TArqRetornoGuia::LetraGuia() const {
    return m_TipoGuia == kValidadas ? QStringLiteral("V") : QStringLiteral("P");
}

// Clears the counters, the bond list, the kept copy and the notice flags, so the accessors
// describe only the latest load.
void TArqRetornoGuia::Limpar() {
    TArqGuia::Limpar();
    m_GuiasGravadas = 0;
    m_TrabalhadoresGravados = 0;
    m_Processados.clear();
    m_ArquivoGuardado.clear();
    m_ReenvioRejeitado = false;
    m_Rejeicoes = 0;
}

// The copy goes under TArquivosGuardados::Pasta for m_MomentoGuarda, named by kind and the same
// moment as "yyyyMMddHHmmss" followed by ".txt". An empty folder setting or a failed mkpath gives
// an empty path, and the load goes on without a copy.
QString TArqRetornoGuia::CaminhoGuarda() {
    if (m_PastaGuarda.isEmpty())
        return QString();
    const QString pasta = TArquivosGuardados::Pasta(m_PastaGuarda, m_MomentoGuarda);
    if (!QDir().mkpath(pasta))
        return QString();
    return QDir(pasta).filePath(
        (m_TipoGuia == kValidadas ? QStringLiteral("GUIA_VALIDADO") : QStringLiteral("GUIA_PROCESSADO")) +
        QLocale::c().toString(m_MomentoGuarda, QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt"));
}

bool TArqRetornoGuia::CarregarArquivo(const QString& caminho) {
    Limpar();
    DefinirNomeArquivo(caminho);
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        LimparInconsistencias();
        // A file that cannot be opened records 151 with no line (-1), with the reason in front of
        // the path when one is known, and Executar is never called.
        if (!AbrirLeitura()) {
            const QString motivo = MotivoFalha();
            Registrar(-1, 151, motivo.isEmpty() ? caminho : motivo + QStringLiteral(": ") + caminho);
        } else {
            Fechar();
            const QString guarda = CaminhoGuarda();
            // QFile::copy does not overwrite, so an earlier copy at the same path is removed
            // first; m_ArquivoGuardado is set only when the copy succeeded.
            QFile::remove(guarda);
            if (!guarda.isEmpty() && QFile::copy(caminho, guarda))
                m_ArquivoGuardado = guarda;
            sucesso = Executar();
        }
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    ConfirmarInconsistencias();
    return sucesso;
}

bool TArqRetornoGuia::Carregar(const QByteArray& bytes) {
    Limpar();
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        LimparInconsistencias();
        DefinirBytes(bytes);
        // The copy is written from the received bytes themselves. It counts as kept only when the
        // open, the full write and the flush all succeed.
        const QString guarda = CaminhoGuarda();
        QFile copia(guarda);
        if (!guarda.isEmpty() && copia.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            copia.write(bytes) == bytes.size() && copia.flush())
            m_ArquivoGuardado = guarda;
        copia.close();
        sucesso = Executar();
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    ConfirmarInconsistencias();
    return sucesso;
}

bool TArqRetornoGuia::Executar() {
    QStringList& linhas = Linhas();
    // Blank lines at the end (a last line break doubled) are not records.
    while (!linhas.isEmpty() && TValidacao::EmBranco(linhas.last()))
        linhas.removeLast();
    // Trailing blanks are not part of a record: a line is 500 characters without them.
    for (QString& linha : linhas)
        if (linha.size() > kTamanhoLinha && TValidacao::EmBranco(linha.mid(kTamanhoLinha)))
            linha.truncate(kTamanhoLinha);
    // The notice test runs before Validar, so a notice is never checked as a guides file: text
    // content, a first line longer than 2 characters, and blanks from index 90 on.
    // m_ReenvioRejeitado stays true even when the reader then fails.
    if (!linhas.isEmpty() && !Binario() && linhas.first().size() > 2 &&
        TValidacao::EmBranco(linhas.first().mid(kFimAvisoReenvio))) {
        m_ReenvioRejeitado = true;
        if (m_LeitorReenvio)
            return m_LeitorReenvio(linhas);
        return CarregarReenvioRejeitado(linhas);
    }
    // When Validar fails without setting a message, the result becomes "0209", except after a
    // cancel, which leaves it empty.
    if (!Validar(m_TipoGuia == kProcessadas)) {
        if (MensagemResultado().isEmpty())
            DefinirMensagemResultado(Cancelado() ? QString() : QStringLiteral("0209"));
        return false;
    }
    Progresso().MarcarEtapa(3);
    if (!Gravar())
        return false;
    Progresso().MarcarEtapa(7);
    // Reached only when Gravar returned true, that is, after the transaction was confirmed.
    MostrarNaArvore();
    return true;
}

bool TArqRetornoGuia::Gravar() {
    const QStringList& linhas = Linhas();
    // The header's payment date, read once from the first line, is passed to every record 10.
    const TDateTime pagamento = TLeituraFolha::Data(linhas.first(), L::Cabecalho::DataPagamento);
    TGuiaEmpresa guia(&Banco());
    TGuiaTrabalhador trabalhador(&Banco());
    m_Protocolo = std::make_unique<TProtocolo>(&Banco());
    // Holds the index of the line being processed, so 442 is recorded at the line that failed; it
    // stays -1 when no line was reached.
    int falha = -1;
    {
        TEscopoTransacao transacao(Banco());
        QString codigoBarras;
        int linhaTrabalhador = -1;
        try {
            for (int i = 0; i < linhas.size(); ++i) {
                falha = i;
                if (!Continuar())
                    return false; // the scope rolls back
                Progresso().Avancar(false);
                const QString& linha = linhas.at(i);
                const QString registro = Campo(linha, L::TipoRegistro);
                // Record 10 stores the company guide for its kind, stamps the processing date by
                // bar code and confirms the protocol, and keeps the bar code for the 42 records
                // that follow.
                if (registro == u"10") {
                    TLeituraGuia::LerEmpresa(linha, pagamento, guia);
                    codigoBarras = guia.CodigoBarras();
                    Exigir(m_TipoGuia == kProcessadas ? guia.GravarProcessada() : guia.GravarValidada());
                    Exigir(m_Protocolo->GravarDataProcessamento(codigoBarras, guia.DataProcessamento()));
                    Exigir(m_Protocolo->ConfirmarPorCodigoBarras(codigoBarras));
                    ++m_GuiasGravadas;
                } else if (registro == u"40") {
                    // Remembered so that the next record 42 is read together with this worker
                    // line.
                    linhaTrabalhador = i;
                    ProcessarVinculo(linha);
                } else if (registro == u"42") {
                    TLeituraGuia::LerTrabalhador(codigoBarras, linhas.at(linhaTrabalhador), linha, trabalhador);
                    Exigir(trabalhador.Gravar());
                    ++m_TrabalhadoresGravados;
                }
            }
            transacao.Confirmar();
            return true;
        } catch (const EGravacaoGuia&) {
        } catch (const EBancoDados&) {
        }
        // Reached only after EGravacaoGuia or EBancoDados; any other exception leaves Gravar
        // without passing here.
        transacao.Desfazer();
    }
    // Nothing counted was kept after the rollback, so the counts and the bond list are cleared
    // before 442 is recorded.
    m_GuiasGravadas = 0;
    m_TrabalhadoresGravados = 0;
    m_Processados.clear();
    Registrar(falha, kGravacaoFalhou, QString());
    DefinirMensagemResultado(QStringLiteral("0442"));
    return false;
}

// The bond is moved only when it is in state 2. A bond not sent, or one already moved by an
// earlier record 40 in this transaction, counts 0 and is skipped, so each bond is listed once.
void TArqRetornoGuia::ProcessarVinculo(const QString& linhaTrabalhador) {
    using K = L::ChaveTrabalhador;
    TChaveVinculo chave;
    chave.tipoInscricao = TLeituraFolha::Inteiro(linhaTrabalhador, K::TipoInscricao);
    chave.inscricao = TLeituraFolha::Inteiro64(linhaTrabalhador, K::Inscricao);
    chave.pis = TLeituraFolha::Inteiro64(linhaTrabalhador, K::PIS);
    chave.categoria = TLeituraFolha::Inteiro(linhaTrabalhador, K::Categoria);
    chave.admissao = TLeituraFolha::Data(linhaTrabalhador, K::DataAdmissao);
    const auto enviado = Banco().Query(QStringLiteral("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE ") +
                                        TChaveVinculo::Condicao() + QStringLiteral(" AND IC_ESTADO_MOVIMENTO = 2"),
                                    chave.Parametros());
    if (enviado->Valor(0).AsInt64() == 0)
        return;
    Banco().Execute(QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 3 WHERE ") +
                        TChaveVinculo::Condicao() + QStringLiteral(" AND IC_ESTADO_MOVIMENTO = 2"),
                    chave.Parametros());
    m_Processados.push_back(chave);
}

void TArqRetornoGuia::MostrarNaArvore() {
    if (m_Arvore == nullptr)
        return;
    // Each bond moved in this load is shown in state 3.
    for (const TChaveVinculo& chave : m_Processados)
        m_Arvore->MostrarEstado(chave.tipoInscricao, chave.inscricao, 3, chave.admissao, chave.categoria, chave.pis);
}

// The notice uses the same keep folder as the guides file. When it fails, its result message
// becomes this load's. Otherwise the request it answers is marked "N" when any rejection was
// recorded and "S" when none was.
bool TArqRetornoGuia::CarregarReenvioRejeitado(const QStringList& linhas) {
    TArqReeenvioRejeitado aviso(&Banco());
    if (!m_PastaGuarda.isEmpty())
        aviso.DefinirGuarda(m_PastaGuarda, m_MomentoGuarda);
    if (!aviso.Processar(linhas)) {
        DefinirMensagemResultado(aviso.MensagemResultado());
        return false;
    }
    m_Rejeicoes = aviso.Rejeicoes();
    // The request it answers is returned, not valid when a guide was refused.
    TProtocolo solicitacao(&Banco());
    solicitacao.DefinirIdentificadorArquivo(aviso.Identificador());
    solicitacao.RegistrarRetorno(m_Rejeicoes > 0 ? QStringLiteral("N") : QStringLiteral("S"));
    return true;
}
