/*
 * Stores the payment guides read from a rescission file's lines. Each field is cut from the
 * fixed-width line through the shared layout, converted to a typed parameter that is NULL when
 * blank or unreadable, and sent in one upsert per record. The typed bar code line keys both
 * tables, so IncluirEmpresa and IncluirTrabalhador must be given the same code, and
 * SubstituirCodigoBarras moves both together. Only EBancoDados is caught; any other exception
 * leaves the method.
 */
#include "TGuiasRecolhimento.h"

#include "EBancoDados.h"
#include "TCodigoBarras.h"
#include "TDBUtils.h"
#include "TLayoutRescisorio.h"

#include <QDate>
#include <QLocale>

namespace {

using L = TLayoutRescisorio;

// Positions are 1-based, hence the -1: CodigoBarras {217, 44} reads mid(216, 44). A short line
// gives a shorter or empty string instead of raising.
QString Campo(const QString& linha, const TCampoArquivo& campo) {
    return linha.mid(campo.posicao - 1, campo.tamanho);
}

// A field of only blanks becomes NULL, not an empty string.
TValor Texto(const QString& linha, const TCampoArquivo& campo) {
    const QString texto = Campo(linha, campo).trimmed();
    return texto.isEmpty() ? TValor::Nulo() : TValor(texto);
}

// Unreadable digits give NULL, while a zero-filled field gives the number 0.
TValor Numero(const QString& linha, const TCampoArquivo& campo) {
    bool ok = false;
    const qint64 numero = Campo(linha, campo).toLongLong(&ok);
    return ok ? TValor(numero) : TValor::Nulo();
}

// Hundredths become units: 000000000012345 gives 123.45.
TValor Valor(const QString& linha, const TCampoArquivo& campo) {
    bool ok = false;
    const qint64 centavos = Campo(linha, campo).toLongLong(&ok);
    return ok ? TValor(static_cast<double>(centavos) / 100) : TValor::Nulo();
}

// The C locale keeps the ddMMyyyy parse independent of the system language. Zeros or blanks give
// an invalid date and so NULL.
TValor Data(const QString& linha, const TCampoArquivo& campo) {
    const QDate dia = QLocale::c().toDate(Campo(linha, campo), QStringLiteral("ddMMyyyy"));
    return dia.isValid() ? TValor::Data(dia) : TValor::Nulo();
}

} // namespace

TGuiasRecolhimento::TGuiasRecolhimento(TDBUtils& banco) : m_Banco(banco) {}

QString TGuiasRecolhimento::LinhaDigitavel(const QString& linhaEmpresa) {
    return TCodigoBarras::LinhaDigitavel(Campo(linhaEmpresa, L::Empresa::CodigoBarras));
}

bool TGuiasRecolhimento::IncluirEmpresa(const QString& linhaEmpresa, TDateTime dataRecolhimento) {
    using E = L::Empresa;
    // No typed line means no key, so false is returned without touching the database.
    const QString codigo = LinhaDigitavel(linhaEmpresa);
    if (codigo.isEmpty())
        return false;
    try {
        // The update path also sets bank, agency, settlement and processing to NULL, so writing an
        // existing guide again clears them. Parameters follow the column order, where FPAS
        // precedes Simples, the reverse of their order in the line.
        m_Banco.Execute(
            QStringLiteral(
                "UPDATE OR INSERT INTO SFGTBG08_GUIA_TOTALIZADORA (CO_BARRAS, NU_TIPO_INSCRICAO_GUIA, "
                "NU_INSCRICAO_GUIA, NO_RAZAO_SOCIAL, DE_LOGRADOURO, NU_DDD, NU_TELEFONE, NU_CEP, "
                "NO_BAIRRO, NO_LOCALIDADE, SG_UF_GUIA_TOTALIZADORA, NU_FPAS_GUIA, NU_SIMPLES_GUIA, "
                "NU_CNAE_GUIA, NU_BANCO, NU_AGENCIA, DT_RECOLHIMENTO, DT_QUITACAO, DT_PROCESSAMENTO) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, ?, NULL, NULL) "
                "MATCHING (CO_BARRAS)"),
            {codigo, Numero(linhaEmpresa, E::TipoInscricao), Numero(linhaEmpresa, E::Inscricao),
             Texto(linhaEmpresa, E::RazaoSocial), Texto(linhaEmpresa, E::Logradouro),
             Numero(linhaEmpresa, E::DDD), Numero(linhaEmpresa, E::Telefone), Numero(linhaEmpresa, E::CEP),
             Texto(linhaEmpresa, E::Bairro), Texto(linhaEmpresa, E::Localidade), Texto(linhaEmpresa, E::UF),
             Numero(linhaEmpresa, E::FPAS), Numero(linhaEmpresa, E::Simples), Numero(linhaEmpresa, E::CNAE),
             TValor::Data(dataRecolhimento)});
        return true;
    } catch (const EBancoDados&) {
        return false;
    }
}

bool TGuiasRecolhimento::IncluirTrabalhador(const QString& codigoBarras, const QString& linhaTrabalhador,
                                            const QString& linhaValores) {
    using K = L::ChaveTrabalhador;
    using T = L::Trabalhador;
    const QString& l = linhaTrabalhador;
    // There is one parameter per column, in column order. PIS, admission date and category come
    // from the shared worker key; the rest come from record 40.
    TParametros parametros{codigoBarras,
                           Numero(l, K::PIS),
                           Data(l, K::DataAdmissao),
                           Numero(l, K::Categoria),
                           Texto(l, T::Nome),
                           Data(l, T::DataOpcao),
                           Data(l, T::DataMovimentacao),
                           Texto(l, T::CodigoMovimentacao),
                           Numero(l, T::AvisoPrevio),
                           Data(l, T::DataDissidio),
                           Data(l, T::DataNascimento),
                           Numero(l, T::CTPS),
                           Numero(l, T::SerieCTPS),
                           Numero(l, K::TipoTomador),
                           Numero(l, K::InscricaoTomador),
                           Valor(l, T::RemuneracaoAnterior),
                           Valor(l, T::RemuneracaoRescisao),
                           Valor(l, T::ValorAvisoPrevio),
                           Valor(l, T::BaseMulta)};
    // The twenty record 42 amounts follow in layout order, index 0 at position 54 and index 19 at
    // 301, giving 19 + 20 = 39 placeholders.
    for (int i = 0; i < L::Valores::kQuantidade; ++i)
        parametros.push_back(Valor(linhaValores, L::Valores::Valor(i)));
    try {
        m_Banco.Execute(
            QStringLiteral(
                "UPDATE OR INSERT INTO SFGTBG09_GUIA_INDIVIDUAL (CO_BARRAS, NU_PIS_GUIA, DT_ADMISSAO_GUIA, "
                "NU_CATEGORIA_GUIA, NO_EMPREGADO, DT_OPCAO, DT_MOVIMENTACAO, CO_MOVIMENTACAO_GUIA, "
                "IC_AVISO_PREVIO, DT_DISSIDIO, DT_NASCIMENTO, NU_CTPS, NU_SERIE_CTPS, "
                "NU_TIPO_INSO_TMDR_GUIA, "
                "NU_INSCRICAO_TMDR_GUIA, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
                "VR_AVISO_PREVIO, "
                "VR_MULTA_RESCISORIA, VR_DEPOSITO_ANTERIOR_RESCISAO, VR_JAM_ANTERIOR_RESCISAO, "
                "VR_MULTA_ANTERIOR_RESCISAO, VR_CNTRO_ANTERIOR_RESCISAO, VR_MULTA_CNTRO_ANTERIOR_RSCSO, "
                "VR_DEPOSITO_RESCISAO, VR_JAM_RESCISAO, VR_MULTA_RESCISAO, VR_CNTRO_RESCISAO, "
                "VR_MULTA_CNTRO_RESCISAO, VR_DEPOSITO_AVISO_PREVIO, VR_JAM_AVISO_PREVIO, "
                "VR_MULTA_AVISO_PREVIO, "
                "VR_CNTRO_AVISO_PREVIO, VR_MULTA_CNTRO_AVISO_PREVIO, VR_DEPOSITO_MULTA_RESCISORIA, "
                "VR_JAM_MULTA_RESCISORIA, VR_MULTA_MULTA_RESCISORIA, VR_CNTRO_MULTA_RESCISORIA, "
                "VR_MULTA_CNTRO_MULTA_RESCISORIA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                "MATCHING (CO_BARRAS, NU_PIS_GUIA, NU_CATEGORIA_GUIA)"),
            parametros);
        return true;
    } catch (const EBancoDados&) {
        return false;
    }
}

bool TGuiasRecolhimento::SubstituirCodigoBarras(const QString& antigo, const QString& novo) {
    try {
        // COUNT(*) always yields one row. Zero means no company guide has the old code, and
        // nothing is changed.
        if (m_Banco
                .Query(QStringLiteral("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ?"),
                       {antigo})
                ->Valor(0)
                .AsInt64() == 0)
            return false;
        // Worker lines move first. The two updates are separate statements: if the second fails,
        // false comes back after the first has already run, and undoing it rests on the caller's
        // transaction.
        m_Banco.Execute(
            QStringLiteral("UPDATE SFGTBG09_GUIA_INDIVIDUAL SET CO_BARRAS = ? WHERE CO_BARRAS = ?"),
            {novo, antigo});
        m_Banco.Execute(
            QStringLiteral("UPDATE SFGTBG08_GUIA_TOTALIZADORA SET CO_BARRAS = ? WHERE CO_BARRAS = ?"),
            {novo, antigo});
        return true;
    } catch (const EBancoDados&) {
        return false;
    }
}

bool TGuiasRecolhimento::IdentificadorGravado(const QString& identificador, bool& ok) {
    // The identifier is the bar code's positions 28-44; in the typed line, where each block of 11
    // is followed by its digit, they are positions 30-35 and 37-47.
    ok = true;
    try {
        // A 17-character identifier splits as left(6) and mid(6), which are compared with the two
        // SUBSTRING ranges.
        return m_Banco
                   .Query(QStringLiteral("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA "
                                         "WHERE SUBSTRING(CO_BARRAS FROM 30 FOR 6) = ? "
                                         "AND SUBSTRING(CO_BARRAS FROM 37 FOR 11) = ?"),
                          {identificador.left(6), identificador.mid(6)})
                   ->Valor(0)
                   .AsInt64() > 0;
    } catch (const EBancoDados&) {
        // Lets the caller tell a failed query apart from an identifier that was not found.
        ok = false;
        return false;
    }
}
