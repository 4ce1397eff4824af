/*
 * Checks a notice file made of a header "0", detail lines "1" and a trailer "9", and turns each
 * detail's nonzero rejection code into an inconsistency. Processar resets the reader and loads the
 * lines. Executar then keeps a copy on disk, and runs the structure, key and field checks in that
 * order, stopping at the first one that fails. m_Valido is shared across the steps: Registrar
 * clears it, and VerificarChaves and VerificarCampos return it. Only a file that passes all three
 * steps has its identifier read and its rejections recorded. On failure, the rejection count is
 * zeroed and a result message is set.
 */
#include "TArqReeenvioRejeitado.h"

#include "EArquivoInterrompido.h"
#include "TArquivosGuardados.h"
#include "TEmpresa.h"
#include "TResponsavel.h"
#include "TValidacao.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>

namespace {

constexpr int kEstrutura = 385;
constexpr int kTipoDesconhecido = 113;
constexpr int kSequencia = 135;
constexpr int kOutroResponsavel = 487;

// Positions of the notice's fields.
constexpr TCampoArquivo kTipo{1, 1, 'N', "Tipo de Registro: "};
constexpr TCampoArquivo kData{2, 8, 'N', "Data: "};
constexpr TCampoArquivo kTipoResponsavel{16, 1, 'N', "Tipo de Inscrição: "};
constexpr TCampoArquivo kInscricaoResponsavel{17, 14, 'N', "Inscrição: "};
constexpr TCampoArquivo kNomeResponsavel{31, 24, 'A', "Razão Social: "};
constexpr TCampoArquivo kIdentificador{55, 30, 'A', "Identificador: "};
constexpr TCampoArquivo kTipoEmpresa{2, 1, 'N', "Tipo de Inscrição: "};
constexpr TCampoArquivo kInscricaoEmpresa{3, 14, 'N', "Inscrição: "};
constexpr TCampoArquivo kDataDetalhe{17, 8, 'N', "Data: "};
constexpr TCampoArquivo kCodigoBarras{25, 44, 'N', "Código de Barras: "};
constexpr TCampoArquivo kCodigoRejeicao{91, 2, 'N', "Código de Rejeição: "};
constexpr TCampoArquivo kQuantidade{2, 8, 'N', "Quantidade de Registros: "};

bool DataLegivel(const QString& texto) {
    // Requires exactly 8 digits forming a real ddMMyyyy date; for example, "31022020" fails.
    return TValidacao::SoDigitos(texto) && texto.size() == 8 &&
           QDate::fromString(texto, QStringLiteral("ddMMyyyy")).isValid();
}

bool InscricaoValida(const QString& tipo, const QString& inscricao) {
    // The type must be "1" or "2" and the inscription 14 digits. Type 1 is checked as a CNPJ from
    // the text, type 2 as a CEI from its number.
    if (tipo != u"1" && tipo != u"2")
        return false;
    if (!TValidacao::SoDigitos(inscricao) || inscricao.size() != 14)
        return false;
    return tipo == u"1" ? TValidacao::ValidarCNPJ(inscricao) : TValidacao::ValidarCEI(inscricao.toLongLong());
}

} // namespace

TArqReeenvioRejeitado::TArqReeenvioRejeitado(TDBUtils* banco) : TArquivo(banco) {}

TArqReeenvioRejeitado::~TArqReeenvioRejeitado() = default;

QString TArqReeenvioRejeitado::MensagemRejeicao(const QString& codigo) {
    static const QStringList kMensagens{
        QStringLiteral("0456"), QStringLiteral("0457"), QStringLiteral("0458"), QStringLiteral("0459"),
        QStringLiteral("0460"), QStringLiteral("0461"), QStringLiteral("0462"), QStringLiteral("0463"),
        QStringLiteral("0464"), QStringLiteral("0296"), QStringLiteral("0465"), QStringLiteral("0466"),
        QStringLiteral("0467"), QStringLiteral("0468"), QStringLiteral("0469"), QStringLiteral("0470")};
    // Codes "01" to "16" map in order to the list, so "10" gives "0296". "00", codes above "16"
    // and non-digit codes give an empty string.
    if (codigo.size() != 2 || !TValidacao::SoDigitos(codigo))
        return QString();
    const int numero = codigo.toInt();
    return numero >= 1 && numero <= kMensagens.size() ? kMensagens.at(numero - 1) : QString();
}

void TArqReeenvioRejeitado::Limpar() {
    TArquivo::Limpar();
    m_ArquivoGuardado.clear();
    m_Identificador.clear();
    m_Rejeicoes = 0;
    m_Valido = true;
}

bool TArqReeenvioRejeitado::Processar(const QStringList& linhas) {
    Limpar();
    DefinirTipoArquivo(kTipoArquivo);
    DefinirLinhas(linhas);
    bool sucesso = false;
    try {
        // An interrupted read counts as a failure rather than leaving the exception.
        sucesso = Executar();
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    }
    // If the inconsistencies cannot be confirmed, a run that otherwise succeeded fails with 0144.
    if (!ConfirmarInconsistencias() && sucesso) {
        sucesso = false;
        DefinirMensagemResultado(QStringLiteral("0144"));
    }
    if (!sucesso) {
        m_Rejeicoes = 0;
        // A failure keeps any result message already set and falls back to 0385.
        if (MensagemResultado().isEmpty())
            DefinirMensagemResultado(QStringLiteral("0385"));
    }
    return sucesso;
}

bool TArqReeenvioRejeitado::Executar() {
    LimparInconsistencias();
    // The copy is written before any check, so a file that fails is kept as well.
    Guardar();
    if (!VerificarEstrutura() || !VerificarChaves() || !VerificarCampos())
        return false;
    m_Identificador = Campo(Linhas().first(), kIdentificador).trimmed();
    RegistrarRejeicoes();
    return true;
}

void TArqReeenvioRejeitado::Guardar() {
    if (m_PastaGuarda.isEmpty())
        return;
    const QString pasta = TArquivosGuardados::Pasta(m_PastaGuarda, m_MomentoGuarda);
    if (!QDir().mkpath(pasta))
        return;
    const QString caminho = QDir(pasta).filePath(
        QStringLiteral("GUIA_PROCESSADO_REJEITADO") +
        QLocale::c().toString(m_MomentoGuarda, QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".txt"));
    QFile copia(caminho);
    if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QStringEncoder codificador("windows-1252");
    bool gravado = true;
    for (const QString& linha : Linhas()) {
        // Each line is written as windows-1252 with CRLF. The path is kept only if every write was
        // complete and the flush succeeded.
        const QByteArray bytes = codificador.encode(linha) + "\r\n";
        gravado = gravado && copia.write(bytes) == bytes.size();
    }
    if (gravado && copia.flush())
        m_ArquivoGuardado = caminho;
}

void TArqReeenvioRejeitado::Registrar(int indice, int mensagem, const QString& conteudo) {
    m_Valido = false;
    TDadosInconsistencia dados;
    dados.conteudo = conteudo;
    const QStringList& linhas = Linhas();
    if (indice >= 0 && indice < linhas.size())
        dados.registro = Campo(linhas.at(indice), kTipo);
    // The responsible party's data is added only when the first line is a header "0".
    if (!linhas.isEmpty() && Campo(linhas.first(), kTipo) == u"0") {
        dados.tipoInscricaoResponsavel = Campo(linhas.first(), kTipoResponsavel).trimmed();
        dados.inscricaoResponsavel = Campo(linhas.first(), kInscricaoResponsavel).trimmed();
        dados.razaoSocialResponsavel = Campo(linhas.first(), kNomeResponsavel).trimmed();
    }
    RegistrarInconsistencia(dados, mensagem, indice + 1);
}

bool TArqReeenvioRejeitado::VerificarEstrutura() {
    const QStringList& linhas = Linhas();
    const auto tipo = [&linhas](qsizetype i) { return Campo(linhas.at(i), kTipo); };
    const qsizetype total = linhas.size();
    // At least three lines: a header, at least one detail and the trailer.
    if (total <= 2 || tipo(0) != u"0" || tipo(1) != u"1" || tipo(total - 1) != u"9") {
        Registrar(total > 0 ? 0 : -1, kEstrutura,
                  QStringLiteral("Estrutura do arquivo: cabeçalho \"0\", detalhes \"1\" e trailer \"9\""));
        return false;
    }
    for (qsizetype i = 0; i < total; ++i) {
        const QString atual = tipo(i);
        if (atual != u"0" && atual != u"1" && atual != u"9") {
            Registrar(static_cast<int>(i), kTipoDesconhecido, Rotulado(linhas.at(i), kTipo));
            return false;
        }
        const bool foraDeOrdem = (atual == u"0" && i > 0) || (atual == u"9" && i < total - 1) ||
                                 (i > 0 && tipo(i - 1) == u"1" && atual != u"1" && atual != u"9");
        if (foraDeOrdem) {
            Registrar(static_cast<int>(i), kSequencia, Rotulado(linhas.at(i), kTipo));
            return false;
        }
    }
    return true;
}

bool TArqReeenvioRejeitado::VerificarChaves() {
    const QStringList& linhas = Linhas();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        const QString tipo = Campo(linha, kTipo);
        // Every line is checked and every bad key is recorded, with no early stop; the return
        // value tells whether any fault was recorded so far.
        if (tipo == u"0" &&
            !InscricaoValida(Campo(linha, kTipoResponsavel), Campo(linha, kInscricaoResponsavel)))
            Registrar(static_cast<int>(i), kEstrutura,
                      Campo(linha, kTipoResponsavel) + Campo(linha, kInscricaoResponsavel));
        else if (tipo == u"1" &&
                 !InscricaoValida(Campo(linha, kTipoEmpresa), Campo(linha, kInscricaoEmpresa)))
            Registrar(static_cast<int>(i), kEstrutura,
                      Campo(linha, kTipoEmpresa) + Campo(linha, kInscricaoEmpresa));
    }
    return m_Valido;
}

bool TArqReeenvioRejeitado::VerificarCampos() {
    const QStringList& linhas = Linhas();
    // Line length is checked only here, after the structure and keys have been read.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).size() != kTamanhoLinha) {
            Registrar(static_cast<int>(i), kEstrutura,
                      QStringLiteral("Linha com %1 caracteres").arg(linhas.at(i).size()));
            return false;
        }

    const QString& cabecalho = linhas.first();
    const QString identificador = Campo(cabecalho, kIdentificador).trimmed();
    // An identifier that is blank, or made only of zeros, is refused.
    if (identificador.isEmpty() || identificador.count(u'0') == identificador.size())
        Registrar(0, kEstrutura, Rotulado(cabecalho, kIdentificador));
    TEmpresa nome;
    nome.DefinirRazaoSocial(Campo(cabecalho, kNomeResponsavel));
    if (!nome.ValidarRazaoSocial(false))
        Registrar(0, kEstrutura, Rotulado(cabecalho, kNomeResponsavel));
    if (!DataLegivel(Campo(cabecalho, kData)))
        Registrar(0, kEstrutura, Rotulado(cabecalho, kData));
    TResponsavel responsavel(&Banco());
    const bool registrado = responsavel.ConsultarResponsavel();
    const QString tipo = Campo(cabecalho, kTipoResponsavel);
    const QString inscricao = Campo(cabecalho, kInscricaoResponsavel);
    // A missing responsible party, or a type or number different from the database's, records 487.
    if (!registrado || QString::number(responsavel.TipoInscricao()) != tipo ||
        responsavel.InscricaoNumero() != inscricao.toLongLong())
        Registrar(0, kOutroResponsavel, tipo + inscricao);

    int detalhes = 0;
    // Only the lines between header and trailer are details, so detalhes ends as total - 2.
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        ++detalhes;
        const int indice = static_cast<int>(i);
        if (!DataLegivel(Campo(linha, kDataDetalhe)))
            Registrar(indice, kEstrutura, Rotulado(linha, kDataDetalhe));
        if (!TValidacao::SoDigitos(Campo(linha, kCodigoBarras)))
            Registrar(indice, kEstrutura, Rotulado(linha, kCodigoBarras));
        const QString codigo = Campo(linha, kCodigoRejeicao);
        // Code "00" means no rejection and passes; a nonzero code must have an entry in
        // MensagemRejeicao.
        if (!TValidacao::SoDigitos(codigo) || (codigo.toInt() > 0 && MensagemRejeicao(codigo).isEmpty()))
            Registrar(indice, kEstrutura, Rotulado(linha, kCodigoRejeicao));
    }
    const QString& trailer = linhas.last();
    const QString quantidade = Campo(trailer, kQuantidade);
    // The trailer's count must equal the number of detail lines.
    if (!TValidacao::SoDigitos(quantidade) || quantidade.toInt() != detalhes)
        Registrar(static_cast<int>(linhas.size() - 1), kEstrutura, Rotulado(trailer, kQuantidade));
    return m_Valido;
}

void TArqReeenvioRejeitado::RegistrarRejeicoes() {
    const QStringList& linhas = Linhas();
    const QString& cabecalho = linhas.first();
    for (qsizetype i = 1; i + 1 < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        const QString codigo = Campo(linha, kCodigoRejeicao);
        // Details with code "00" are not rejections and are skipped.
        if (codigo.toInt() <= 0)
            continue;
        TDadosInconsistencia dados;
        dados.registro = QStringLiteral("1");
        dados.tipoInscricaoEmpresa = Campo(linha, kTipoEmpresa);
        dados.inscricaoEmpresa = Campo(linha, kInscricaoEmpresa);
        dados.conteudo = Rotulado(linha, kCodigoBarras);
        dados.tipoInscricaoResponsavel = Campo(cabecalho, kTipoResponsavel);
        dados.inscricaoResponsavel = Campo(cabecalho, kInscricaoResponsavel);
        dados.razaoSocialResponsavel = Campo(cabecalho, kNomeResponsavel).trimmed();
        // The inconsistency's message number comes from the mapped code: "10" gives "0296",
        // recorded as 296.
        RegistrarInconsistencia(dados, MensagemRejeicao(codigo).toInt(), static_cast<int>(i + 1));
        ++m_Rejeicoes;
    }
}
