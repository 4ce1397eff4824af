/*
 * Maps rows of SFGTBG10_CONTA_EMPREGADO_FGTS, the accounts of a bond, onto a TNegocio. The
 * constructor fixes the SELECT and FROM texts; the Listar variants add a WHERE and ORDER BY and
 * open the result at its first row. CarregarRegistro copies the current row into the member fields
 * that Incluir, Excluir and the Validar checks then read. The worker, termination and bond of the
 * loaded key are built lazily on first access and cached until LiberarAgregados. The listing,
 * count, sum, insert and delete methods turn database failures into error code 0144 with false or
 * 0.
 */
#include "TContaSaldoTrabalhador.h"

#include "EBancoDados.h"
#include "ENegocio.h"
#include "TEscopoTransacao.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

#include <QRegularExpression>

namespace {

// This column order is shared by the SELECT list, the INSERT column list and the values Incluir
// binds. A column added or moved here must be matched in Incluir's parameter list and in
// CarregarRegistro.
const QStringList kColunas = {"NU_TIPO_INSO_EMPRA",
                              "NU_INSCRICAO",
                              "NU_PIS",
                              "NU_CATEGORIA",
                              "DT_ADMISSAO_VINCULO",
                              "NU_EMPREGADO_TAVRA",
                              "NU_SITUACAO_CONTA_EMPREGADO",
                              "NU_SITUACAO_PIS",
                              "VR_SALDO_RESCISORIO",
                              "AA_MAIOR_COMPETENCIA",
                              "MM_MAIOR_COMPETENCIA",
                              "DT_GRAVACAO_ARQUIVO",
                              "NO_EMPREGADO",
                              "NU_SITUACAO_CONTA_EMPRESA",
                              "NU_EMPRESA_TAVRA",
                              "DT_CREDITO_JUROS"};

// The columns of the account rows, with the given alias.
QString Colunas(const QString& prefixo) {
    // With prefix "C." each name becomes "C.NU_PIS" and so on; an empty prefix gives the bare
    // names used in the INSERT.
    QStringList colunas;
    for (const QString& coluna : kColunas)
        colunas << prefixo + coluna;
    return colunas.join(", ");
}

// " ORDER BY ..." from a list of account columns, each optionally ASC or DESC.
QString ClausulaOrdem(const QString& ordem, const QString& prefixo) {
    // A blank order gives no ORDER BY at all, leaving the row order to the database.
    if (ordem.trimmed().isEmpty())
        return QString();
    // Each comma-separated item must be one name, optionally followed by ASC or DESC, in any
    // letter case.
    static const QRegularExpression item(QStringLiteral("^\\s*([A-Z_]+)(\\s+(ASC|DESC))?\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList partes;
    for (const QString& parte : ordem.split(QLatin1Char(','))) {
        const QRegularExpressionMatch encontrado = item.match(parte);
        // Only names listed in kColunas reach the SQL text. An unknown name or a malformed item
        // throws ENegocio quoting the whole order text.
        if (!encontrado.hasMatch() || !kColunas.contains(encontrado.captured(1).toUpper()))
            throw ENegocio(QStringLiteral("Ordem de contas inválida: %1").arg(ordem));
        // Names and directions are upper-cased. For example, "no_pis desc, nu_empregado_tavra"
        // becomes "C.NU_PIS DESC, C.NU_EMPREGADO_TAVRA ", with a trailing space where no direction
        // was given.
        partes << prefixo + encontrado.captured(1).toUpper() + " " + encontrado.captured(3).toUpper();
    }
    return " ORDER BY " + partes.join(", ");
}

// For n = 3 this gives "?, ?, ?"; n = 0 gives an empty string.
QString ListaMarcadores(qsizetype n) {
    QStringList marcadores;
    for (qsizetype i = 0; i < n; ++i)
        marcadores << QStringLiteral("?");
    return marcadores.join(", ");
}

// Joins a bond row V to an account row C on all five key columns, so any SQL that uses it must
// alias the tables as V and C.
const QString kCondicaoVinculoConta = QStringLiteral(
    "V.NU_TIPO_INSO_EMPRA = C.NU_TIPO_INSO_EMPRA AND V.NU_INSCRICAO = C.NU_INSCRICAO AND V.NU_PIS = C.NU_PIS "
    "AND V.NU_CATEGORIA = C.NU_CATEGORIA AND V.DT_ADMISSAO_VINCULO = C.DT_ADMISSAO_VINCULO");

} // namespace

TContaSaldoTrabalhador::TContaSaldoTrabalhador(TDBUtils* banco) : TNegocio(banco) {
    // The C alias set here is what the C.-prefixed conditions of the Listar variants refer to.
    DefinirTextoSelect("SELECT " + Colunas(QStringLiteral("C.")));
    DefinirTextoFrom(QStringLiteral(" FROM SFGTBG10_CONTA_EMPREGADO_FGTS C"));
}

TContaSaldoTrabalhador::~TContaSaldoTrabalhador() = default;

void TContaSaldoTrabalhador::Limpar() {
    // Resets every field to its zero or null value, so a reload starts from a known state.
    m_Chave = TChaveVinculo();
    m_NumeroEmpregadoBanco = 0;
    m_SituacaoConta = 0;
    m_SituacaoPIS = 0;
    m_SaldoRescisorio = 0;
    m_AnoMaiorCompetencia = 0;
    m_MesMaiorCompetencia = 0;
    m_DataGravacaoArquivo = NullDate;
    m_NomeEmpregado.clear();
    m_SituacaoContaEmpresa = 0;
    m_NumeroEmpresaBanco = 0;
    m_DataCreditoJuros = NullDate;
}

void TContaSaldoTrabalhador::LiberarAgregados() {
    // Dropping the cached objects makes the next Trabalhador, Rescisao or Vinculo call rebuild
    // them from the current key.
    m_Trabalhador.reset();
    m_Rescisao.reset();
    m_Vinculo.reset();
}

void TContaSaldoTrabalhador::CarregarRegistro() {
    // The base class runs first. Limpar then clears any values left from a previous row before
    // this row's columns are read.
    TNegocio::CarregarRegistro();
    Limpar();
    m_Chave = TChaveVinculo::DaLinha(Resultado());
    m_NumeroEmpregadoBanco = Campo("NU_EMPREGADO_TAVRA").AsInt64();
    m_SituacaoConta = Campo("NU_SITUACAO_CONTA_EMPREGADO").AsInteger();
    m_SituacaoPIS = Campo("NU_SITUACAO_PIS").AsInteger();
    m_SaldoRescisorio = Campo("VR_SALDO_RESCISORIO").AsFloat();
    m_AnoMaiorCompetencia = Campo("AA_MAIOR_COMPETENCIA").AsInteger();
    m_MesMaiorCompetencia = Campo("MM_MAIOR_COMPETENCIA").AsInteger();
    m_DataGravacaoArquivo = Campo("DT_GRAVACAO_ARQUIVO").AsDateTime();
    m_NomeEmpregado = Campo("NO_EMPREGADO").AsString();
    m_SituacaoContaEmpresa = Campo("NU_SITUACAO_CONTA_EMPRESA").AsInteger();
    m_NumeroEmpresaBanco = Campo("NU_EMPRESA_TAVRA").AsInt64();
    m_DataCreditoJuros = Campo("DT_CREDITO_JUROS").AsDateTime();
}

TTrabalhador& TContaSaldoTrabalhador::Trabalhador() {
    if (!m_Trabalhador) {
        // The object is created once and cached even when nothing is loaded into it. With
        // CarregarAgregados false or no PIS in the key, it stays empty, and later calls return the
        // same empty object.
        m_Trabalhador = std::make_unique<TTrabalhador>(&Banco());
        if (CarregarAgregados() && m_Chave.pis > 0)
            m_Trabalhador->ConsultarPorPIS(m_Chave.pis);
    }
    return *m_Trabalhador;
}

TRescisao& TContaSaldoTrabalhador::Rescisao() {
    if (!m_Rescisao) {
        m_Rescisao = std::make_unique<TRescisao>(&Banco());
        // The termination is looked up by the whole bond key, while the worker above is looked up
        // by PIS alone.
        if (CarregarAgregados() && m_Chave.pis > 0)
            m_Rescisao->ConsultarRescisao(m_Chave);
    }
    return *m_Rescisao;
}

TVinculo& TContaSaldoTrabalhador::Vinculo() {
    if (!m_Vinculo) {
        m_Vinculo = std::make_unique<TVinculo>(&Banco());
        if (CarregarAgregados() && m_Chave.pis > 0)
            m_Vinculo->ConsultarVinculo(m_Chave);
    }
    return *m_Vinculo;
}

bool TContaSaldoTrabalhador::Listar(const QString& condicao, const TParametros& parametros,
                                    const QString& ordem) {
    try {
        // Primeiro puts the cursor on the first row, so a caller can read fields right away.
        Consultar(TextoSelect() + TextoFrom() + condicao + ordem, parametros);
        Primeiro();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TContaSaldoTrabalhador::ListarPorEmpresa(int tipo, qint64 inscricao, const QString& ordem) {
    // Accounts in situation 3 are left out of this listing and of the PIS listing below.
    return Listar(QStringLiteral(" WHERE C.NU_TIPO_INSO_EMPRA = ? AND C.NU_INSCRICAO = ? AND "
                                 "C.NU_SITUACAO_CONTA_EMPREGADO <> 3"),
                  {tipo, inscricao}, ClausulaOrdem(ordem, QStringLiteral("C.")));
}

bool TContaSaldoTrabalhador::ListarPorPIS(qint64 pis, const QString& ordem) {
    return Listar(QStringLiteral(" WHERE C.NU_PIS = ? AND C.NU_SITUACAO_CONTA_EMPREGADO <> 3"), {pis},
                  ClausulaOrdem(ordem, QStringLiteral("C.")));
}

bool TContaSaldoTrabalhador::ListarPorVinculo(const TChaveVinculo& chave, const QList<int>& situacoes) {
    TParametros parametros = chave.Parametros();
    QString situacao = QStringLiteral(" AND C.NU_SITUACAO_CONTA_EMPREGADO <> 3");
    // A non-empty list replaces the default filter, so situation 3 is listed only when asked for.
    // For example, {1, 2} gives " AND C.NU_SITUACAO_CONTA_EMPREGADO IN (?, ?)", with 1 and 2 bound
    // after the five key values.
    if (!situacoes.isEmpty()) {
        situacao = " AND C.NU_SITUACAO_CONTA_EMPREGADO IN (" + ListaMarcadores(situacoes.size()) + ")";
        for (const int valor : situacoes)
            parametros.emplace_back(valor);
    }
    return Listar(" WHERE " + TChaveVinculo::Condicao(QStringLiteral("C.")) + situacao, parametros,
                  QStringLiteral(" ORDER BY C.NU_EMPREGADO_TAVRA"));
}

bool TContaSaldoTrabalhador::ListarPorEstadoMovimento(const QList<int>& estados, int tipo, qint64 inscricao,
                                                      const QList<qint64>& numerosConta) {
    // An empty list is refused with ENegocio before any SQL is built.
    if (estados.isEmpty())
        throw ENegocio(QStringLiteral("Lista de estados de movimento vazia."));
    TParametros parametros;
    QString condicao = " JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON " + kCondicaoVinculoConta +
                       " WHERE V.IC_ESTADO_MOVIMENTO IN (" + ListaMarcadores(estados.size()) +
                       ") AND C.NU_SITUACAO_CONTA_EMPREGADO <> 3";
    // Values are appended in the order their placeholders appear: states first, then company type
    // and number, then account numbers.
    for (const int estado : estados)
        parametros.emplace_back(estado);
    // A tipo of 0 or less drops the company filter, so accounts of every company are listed.
    if (tipo > 0) {
        condicao += QStringLiteral(" AND C.NU_TIPO_INSO_EMPRA = ? AND C.NU_INSCRICAO = ?");
        parametros.insert(parametros.end(), {tipo, inscricao});
    }
    // An empty account list adds no filter rather than matching nothing.
    if (!numerosConta.isEmpty()) {
        condicao += " AND C.NU_EMPREGADO_TAVRA IN (" + ListaMarcadores(numerosConta.size()) + ")";
        for (const qint64 numero : numerosConta)
            parametros.emplace_back(numero);
    }
    return Listar(
        condicao, parametros,
        QStringLiteral(" ORDER BY C.NU_TIPO_INSO_EMPRA, C.NU_INSCRICAO, C.NU_PIS, C.DT_ADMISSAO_VINCULO, "
                       "C.NU_CATEGORIA, C.NU_EMPREGADO_TAVRA"));
}

// Walks the current result from its first row, not from the cursor, comparing all five key parts
// and the account number. The cursor stays on the match, or ends past the last row when nothing
// matches.
bool TContaSaldoTrabalhador::LocalizarConta(const TChaveVinculo& chave, qint64 numeroConta) {
    TResultado& linhas = Resultado();
    for (linhas.Primeiro(); !linhas.Fim(); linhas.Proximo()) {
        if (linhas.Campo("NU_TIPO_INSO_EMPRA").AsInteger() == chave.tipoInscricao &&
            linhas.Campo("NU_INSCRICAO").AsInt64() == chave.inscricao &&
            linhas.Campo("NU_PIS").AsInt64() == chave.pis &&
            linhas.Campo("NU_CATEGORIA").AsInteger() == chave.categoria &&
            linhas.Campo("DT_ADMISSAO_VINCULO").AsDateTime() == chave.admissao &&
            linhas.Campo("NU_EMPREGADO_TAVRA").AsInt64() == numeroConta) {
            // Loads the matched row into the fields, as a caller of Listar would after Primeiro.
            CarregarRegistro();
            return true;
        }
    }
    return false;
}

// Callers pass a condition that starts with " AND", since it is appended directly after the key
// condition.
bool TContaSaldoTrabalhador::Existe(const QString& condicao, const TChaveVinculo& chave) {
    try {
        const auto linhas = Banco().Query("SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE " +
                                              TChaveVinculo::Condicao() + condicao,
                                          chave.Parametros());
        // A database failure and a zero count both answer false; the error code 0144 tells them
        // apart.
        return linhas->Valor(0).AsInt64() > 0;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TContaSaldoTrabalhador::PossuiContaComSaldo(const TChaveVinculo& chave) {
    // Counts only accounts whose PIS situation is 2 and whose balance is above zero.
    return Existe(QStringLiteral(" AND NU_SITUACAO_PIS = 2 AND VR_SALDO_RESCISORIO > 0"), chave);
}

bool TContaSaldoTrabalhador::PossuiSaldo(const TChaveVinculo& chave) {
    return Existe(QStringLiteral(" AND VR_SALDO_RESCISORIO > 0"), chave);
}

// Sums every account of the bond with no situation filter, unlike the listings, which skip
// situation 3. A database failure answers 0 and sets code 0144.
double TContaSaldoTrabalhador::SomaSaldo(const TChaveVinculo& chave) {
    try {
        const auto linhas = Banco().Query("SELECT SUM(VR_SALDO_RESCISORIO) AS SOMA FROM "
                                          "SFGTBG10_CONTA_EMPREGADO_FGTS WHERE " +
                                              TChaveVinculo::Condicao(),
                                          chave.Parametros());
        return linhas->Campo("SOMA").AsFloat();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return 0;
    }
}

bool TContaSaldoTrabalhador::Incluir(bool atualizarRescisao) {
    // Key values come first, then the eleven others, in kColunas order: 5 + 11 gives the 16
    // placeholders from ListaMarcadores(kColunas.size()).
    TParametros parametros = m_Chave.Parametros();
    parametros.insert(parametros.end(),
                      {m_NumeroEmpregadoBanco, m_SituacaoConta, m_SituacaoPIS, m_SaldoRescisorio,
                       m_AnoMaiorCompetencia, m_MesMaiorCompetencia, TValor::Data(m_DataGravacaoArquivo),
                       m_NomeEmpregado, m_SituacaoContaEmpresa, m_NumeroEmpresaBanco,
                       TValor::Data(m_DataCreditoJuros)});
    try {
        // The insert and, when asked, the update of the termination balance share one scope. A
        // failed update returns before Confirmar, with the worker's code, or 0144 when it has
        // none.
        TEscopoTransacao escopo(Banco());
        Banco().Execute("INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (" + Colunas(QString()) + ") VALUES (" +
                            ListaMarcadores(kColunas.size()) + ")",
                        parametros);
        if (atualizarRescisao) {
            TTrabalhador trabalhador(&Banco());
            if (!trabalhador.AtualizarSaldoRescisorio(m_Chave)) {
                DefinirCodigoErro(trabalhador.CodigoErro().isEmpty() ? QStringLiteral("0144")
                                                                     : trabalhador.CodigoErro());
                return false;
            }
        }
        escopo.Confirmar();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TContaSaldoTrabalhador::Excluir(bool somenteVinculo, bool somenteConta, bool pouparEnviados) {
    // The filter always starts from the company. somenteVinculo narrows it to one bond, and
    // somenteConta narrows it further to one account number, but only when somenteVinculo is also
    // set.
    QString condicao = QStringLiteral("NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?");
    TParametros parametros = {m_Chave.tipoInscricao, m_Chave.inscricao};
    if (somenteVinculo) {
        condicao += QStringLiteral(" AND NU_PIS = ? AND NU_CATEGORIA = ? AND DT_ADMISSAO_VINCULO = ?");
        parametros.insert(parametros.end(), {m_Chave.pis, m_Chave.categoria, TValor::Data(m_Chave.admissao)});
        if (somenteConta) {
            condicao += QStringLiteral(" AND NU_EMPREGADO_TAVRA = ?");
            parametros.emplace_back(m_NumeroEmpregadoBanco);
        }
    }
    // Only the accounts of registered bonds go; with `pouparEnviados` not those of sent bonds.
    condicao += " AND EXISTS (SELECT 1 FROM SFGTBG04_VINCULO_EMPREGATICIO V WHERE " + kCondicaoVinculoConta +
                (pouparEnviados ? QStringLiteral(" AND V.IC_ESTADO_MOVIMENTO NOT IN (2, 3)") : QString()) +
                ")";
    try {
        // The C alias on the DELETE target is what lets kCondicaoVinculoConta in the EXISTS refer
        // to the row being deleted.
        Banco().Execute("DELETE FROM SFGTBG10_CONTA_EMPREGADO_FGTS C WHERE " + condicao, parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TContaSaldoTrabalhador::ValidarSituacaoConta() {
    // Values above 3 fail with 0216; lower values pass.
    DefinirCodigoErro(m_SituacaoConta > 3 ? QStringLiteral("0216") : QString());
    return CodigoErro().isEmpty();
}

bool TContaSaldoTrabalhador::ValidarNumeroConta() {
    // A situation-3 account must carry account number 0; any other number fails with 0282.
    DefinirCodigoErro(m_SituacaoConta == 3 && m_NumeroEmpregadoBanco != 0 ? QStringLiteral("0282")
                                                                          : QString());
    return CodigoErro().isEmpty();
}

bool TContaSaldoTrabalhador::ValidarSaldo() {
    // A positive balance is allowed only when the situation is 0; otherwise the check fails with
    // 0379.
    DefinirCodigoErro(m_SituacaoConta != 0 && m_SaldoRescisorio > 0 ? QStringLiteral("0379") : QString());
    return CodigoErro().isEmpty();
}

bool TContaSaldoTrabalhador::ValidarSituacaoPIS() {
    DefinirCodigoErro(QString());
    // Outside situation 3, the PIS situation must be 1 or 2 (0285); in situation 3 it must be 0
    // (0345).
    if (m_SituacaoConta != 3 && (m_SituacaoPIS < 1 || m_SituacaoPIS > 2))
        DefinirCodigoErro("0285");
    else if (m_SituacaoConta == 3 && m_SituacaoPIS != 0)
        DefinirCodigoErro("0345");
    return CodigoErro().isEmpty();
}

bool TContaSaldoTrabalhador::ValidarMaiorCompetencia() {
    DefinirCodigoErro(QString());
    // Situation 3 requires both month and year to be 0 (0286). Otherwise a month above 12 gives
    // 0034, and a year from 1 to 1966 gives 0102. Zero and negative values are not rejected
    // outside situation 3.
    const bool inexistente = m_SituacaoConta == 3;
    if (inexistente && m_MesMaiorCompetencia != 0)
        DefinirCodigoErro("0286");
    else if (!inexistente && m_MesMaiorCompetencia > 0 && m_MesMaiorCompetencia > 12)
        DefinirCodigoErro("0034");
    // The year test runs after the month test and can overwrite its code: situation 1 with month
    // 13 and year 1960 ends with 0102, not 0034.
    if (inexistente && m_AnoMaiorCompetencia != 0)
        DefinirCodigoErro("0286");
    else if (!inexistente && m_AnoMaiorCompetencia > 0 && m_AnoMaiorCompetencia < 1967)
        DefinirCodigoErro("0102");
    return CodigoErro().isEmpty();
}

bool TContaSaldoTrabalhador::ValidarCreditoJuros() {
    DefinirCodigoErro(QString());
    // The date is checked only when one is informed. A company situation other than 0 forbids it
    // (0346); with situation 0, it must not be earlier than the start of 1967 (0369).
    const bool informada = TDataHora::EhData(m_DataCreditoJuros);
    if (m_SituacaoContaEmpresa != 0 && informada)
        DefinirCodigoErro("0346");
    else if (m_SituacaoContaEmpresa == 0 && informada &&
             m_DataCreditoJuros < TDataHora::Codificar(1967, 1, 1))
        DefinirCodigoErro("0369");
    return CodigoErro().isEmpty();
}
