/*
 * Keeps a worker's personal data, loaded from worker-and-bond rows or set by callers, checks it
 * field by field against format rules and lookup tables, and writes it together with its bond.
 * Every listing goes through the shared select and from texts that join worker, bond, movement
 * type and category. CarregarRegistro then fills both the worker fields and the owned TVinculo
 * from the same row. Checks and listings report through DefinirCodigoErro. Incluir and Alterar put
 * the worker, bond and termination writes in one TEscopoTransacao that is confirmed only after the
 * last write. The TVinculo is created on demand with this worker as its owner, so the bond's
 * checks read this object's fields.
 */
#include "TTrabalhador.h"

#include "EBancoDados.h"
#include "TContaSaldoTrabalhador.h"
#include "TEscopoTransacao.h"
#include "TExclusaoVinculos.h"
#include "TNumeroPesquisa.h"
#include "TRescisao.h"
#include "TValidacao.h"
#include "TVinculo.h"

namespace {

// The column aliases are the names read by CarregarRegistro here and by
// TVinculo::CarregarDeTrabalhador, so an alias changed here must change in both readers.
const QString kSelectTrabalhador = QStringLiteral(
    "SELECT E.NU_PIS AS PIS_EMPREGADO, E.NU_GRAU_INSTRUCAO AS GRAU_INSTRUCAO_EMPREGADO, E.NO_EMPREGADO, "
    "E.NU_CTPS AS NU_CTPS_EMPREGADO, E.NU_SERIE_CTPS AS NU_SERIE_CTPS_EMPREGADO, E.IC_SEXO AS "
    "IC_SEXO_EMPREGADO, "
    "E.DT_NASCIMENTO AS DT_NASCIMENTO_EMPREGADO, E.NU_INSCRICAO_CPF AS NU_INSCRICAO_CPF_EMPREGADO, "
    "V.NU_TIPO_INSO_EMPRA AS TP_INSCRICAO, V.NU_INSCRICAO, V.NU_CATEGORIA AS CATEGORIA, "
    "V.DT_ADMISSAO_VINCULO AS DT_ADMISSAO, V.CO_MOVIMENTACAO AS CO_MOVIMENTACAO_VINCULO, V.CO_CBO AS "
    "CO_CBO_VINCULO, "
    "V.CO_SAQUE AS CO_SAQUE_VINCULO, V.DT_OPCAO AS DT_OPCAO_VINCULO, V.NU_TIPO_INSO_TMDR AS "
    "NU_TIPO_INSO_TMDR_VINCULO, "
    "V.NU_INSCRICAO_TMDR AS NU_INSCRICAO_TMDR_VINCULO, V.IC_AVISO_PREVIO AS IC_AVISO_PREVIO_VINCULO, "
    "V.DT_INICIO_AVISO_PRVO AS DT_INCO_AVISO_PRVO_VINCULO, V.IC_REPOSICAO_VAGAS AS "
    "IC_REPOSICAO_VAGAS_VINCULO, "
    "V.QT_HORAS_TRBS_SMNA AS QT_HORAS_TRBS_SMNA_VINCULO, V.IC_ESTADO_MOVIMENTO AS "
    "IC_ESTADO_MOVIMENTO_VINCULO, "
    "V.DT_MOVIMENTACAO_VINCULO, V.NU_BANCO_CONTA AS NU_BANCO_CONTA_EMPREGADO, "
    "V.NU_AGENCIA_CONTA AS NU_AGENCIA_CONTA_EMPREGADO, V.NU_CONTA_BANCARIA AS NU_CONTA_BANCARIA_EMPREGADO, "
    "V.IC_VALIDACAO_VINCULO, M.DE_MOVIMENTACAO, C.IC_CTPS");
// The category's work-card mark comes with the row, so loading a row needs no further query.
const QString kFromTrabalhador =
    QStringLiteral(" FROM SFGTBG03_EMPREGADO E JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON V.NU_PIS = E.NU_PIS "
                   "LEFT JOIN SFGTBT07_TIPO_MOVIMENTACAO M ON M.CO_MOVIMENTACAO = V.CO_MOVIMENTACAO "
                   "LEFT JOIN SFGTBT04_CATEGORIA_EMPREGADO C ON C.NU_CATEGORIA = V.NU_CATEGORIA");

// A text of digits as a bound integer; NULL when empty.
TValor NumeroOuNulo(const QString& texto) {
    // Blanks around the digits are dropped, so " 0012 " binds 12; text that is not a number binds
    // 0, since QString::toLongLong gives 0 when conversion fails.
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? TValor::Nulo() : TValor(limpo.toLongLong());
}

// Only an empty text becomes NULL; a text made of blanks is bound as it is.
TValor TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? TValor::Nulo() : TValor(texto);
}

// 0 counts as not given, so a tomador type or inscription of 0 is stored as NULL.
TValor InteiroOuNulo(qint64 numero) {
    return numero == 0 ? TValor::Nulo() : TValor(numero);
}

// NULL gives an empty text; otherwise the number is padded with zeros to `largura`, e.g. 123 with
// width 11 gives "00000000123". A number longer than the width is kept whole.
QString TextoNumero(const TValor& valor, int largura) {
    if (valor.IsNull())
        return QString();
    return QString::number(valor.AsInt64()).rightJustified(largura, QLatin1Char('0'));
}

// Anything but exactly eleven digits, or the all-zero number, is refused before the two check
// digits are computed.
bool CPFValido(const QString& cpf) {
    if (cpf.size() != 11 || !TValidacao::SoDigitos(cpf) || cpf.toLongLong() == 0)
        return false;
    // Each check digit is computed over the digits before it: for position 9 the nine digits are
    // weighted 10 down to 2, for position 10 the ten digits 11 down to 2. A remainder of 0 or 1
    // modulo 11 asks for 0 and any other r asks for 11 - r; e.g. a sum of 200 leaves 2, so that
    // digit must be 9.
    for (int digito = 9; digito <= 10; ++digito) {
        int soma = 0;
        for (int i = 0; i < digito; ++i)
            soma += cpf.at(i).digitValue() * (digito + 1 - i);
        const int resto = soma % 11;
        const int esperado = resto < 2 ? 0 : 11 - resto;
        if (cpf.at(digito).digitValue() != esperado)
            return false;
    }
    return true;
}

} // namespace

// Stores the column list and joins that every listing prefixes to its own condition and order.
TTrabalhador::TTrabalhador(TDBUtils* banco) : TNegocio(banco) {
    DefinirTextoSelect(kSelectTrabalhador);
    DefinirTextoFrom(kFromTrabalhador);
}

TTrabalhador::~TTrabalhador() = default;

// Resets only the worker's own fields; the bond object is dropped by LiberarAgregados, not here.
void TTrabalhador::Limpar() {
    m_PIS.clear();
    m_GrauInstrucao.clear();
    m_Nome.clear();
    m_CTPS.clear();
    m_SerieCTPS.clear();
    m_Sexo = 0;
    m_DataNascimento = NullDate;
    m_CPF.clear();
}

void TTrabalhador::LiberarAgregados() {
    m_Vinculo.reset();
}

void TTrabalhador::CarregarRegistro() {
    // The base load runs first, then the fields are cleared and refilled from the current row.
    TNegocio::CarregarRegistro();
    Limpar();
    // The PIS column is numeric, so padding restores its leading zeros: 1234567890 becomes
    // "01234567890".
    m_PIS = TextoNumero(Campo("PIS_EMPREGADO"), 11);
    m_GrauInstrucao = Campo("GRAU_INSTRUCAO_EMPREGADO").AsString();
    m_Nome = Campo("NO_EMPREGADO").AsString();
    m_CTPS = Campo("NU_CTPS_EMPREGADO").AsString();
    m_SerieCTPS = Campo("NU_SERIE_CTPS_EMPREGADO").AsString();
    m_Sexo = Campo("IC_SEXO_EMPREGADO").AsInteger();
    m_DataNascimento = Campo("DT_NASCIMENTO_EMPREGADO").AsDateTime();
    // A CPF stored as 0 loads as empty, which ValidarCPF then accepts as not given.
    m_CPF = Campo("NU_INSCRICAO_CPF_EMPREGADO").AsInt64() == 0
                ? QString()
                : TextoNumero(Campo("NU_INSCRICAO_CPF_EMPREGADO"), 11);
    // The bond is filled from this same current row through Resultado(), with no query of its own.
    Vinculo().CarregarDeTrabalhador(Resultado());
    // The card mark is tested after the card fields are read, and "N" empties them; an update then
    // stores NULL for them unless the category is 5.
    if (Campo("IC_CTPS").AsString() == QLatin1String("N")) {
        m_CTPS.clear();
        m_SerieCTPS.clear();
    }
}

// Created once and kept until LiberarAgregados. The bond is told this worker owns it, so its
// Trabalhador() answers this object instead of loading another. It takes the CarregarAgregados
// setting only at creation.
TVinculo& TTrabalhador::Vinculo() {
    if (!m_Vinculo) {
        m_Vinculo = std::make_unique<TVinculo>(&Banco());
        m_Vinculo->DefinirTrabalhadorDono(this);
        m_Vinculo->DefinirCarregarAgregados(CarregarAgregados());
    }
    return *m_Vinculo;
}

bool TTrabalhador::ValidarPIS() {
    // The code is cleared first, so CodigoErro after the call describes only this check; every
    // check below starts the same way.
    DefinirCodigoErro(QString());
    const QString& pis = m_PIS;
    // Eleven digits, not all the same, and not one of the two listed numbers.
    bool valido = pis.size() == 11 && !TValidacao::TodosIguais(pis) && TValidacao::SoDigitos(pis) &&
                  pis != QLatin1String("19999999991") && pis != QLatin1String("12345678900");
    if (valido) {
        // The first ten digits, read as one number, must lie between 1000000001 and 2999999999.
        const qint64 base = pis.left(10).toLongLong();
        valido = base >= 1000000001LL && base <= 2999999999LL;
    }
    if (valido) {
        // Check digit: the first ten digits are weighted 3,2,9,8,7,6,5,4,3,2. A remainder of 0 or
        // 1 of the sum modulo 11 asks for 0, any other r for 11 - r; e.g. a sum of 130 leaves 9,
        // so the last digit must be 2.
        static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int soma = 0;
        for (int i = 0; i < 10; ++i)
            soma += pis.at(i).digitValue() * pesos[i];
        const int resto = soma % 11;
        valido = pis.at(10).digitValue() == (resto < 2 ? 0 : 11 - resto);
    }
    if (!valido)
        DefinirCodigoErro("0109");
    return valido;
}

bool TTrabalhador::ValidarGrauInstrucao() {
    DefinirCodigoErro(QString());
    // Blanks around the value are ignored. An empty value gives 0071 and non-digits give 0072,
    // both without touching the database.
    const QString grau = m_GrauInstrucao.trimmed();
    if (grau.isEmpty()) {
        DefinirCodigoErro("0071");
        return false;
    }
    if (!TValidacao::SoDigitos(grau)) {
        DefinirCodigoErro("0072");
        return false;
    }
    // A count of 0 in the grade table also gives 0072. A database failure gives 0144 instead of an
    // exception, so the result is read from the code at the end.
    try {
        const auto linhas = Banco().Query(
            "SELECT COUNT(*) FROM SFGTBT09_TIPO_GRAU_INSTRUCAO WHERE NU_GRAU_INSTRUCAO = ?", {grau.toInt()});
        if (linhas->Valor(0).AsInt64() == 0)
            DefinirCodigoErro("0072");
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
    }
    return CodigoErro().isEmpty();
}

bool TTrabalhador::ValidarNome() {
    DefinirCodigoErro(QString());
    // The rule check sees the untrimmed name. Only when it passes is the name trimmed and stored
    // back, then refused with the same 0093 if any character is a digit 0 to 9.
    if (!TValidacao::RegraNome(m_Nome)) {
        DefinirCodigoErro("0093");
        return false;
    }
    m_Nome = TValidacao::SemBrancosNasPontas(m_Nome);
    for (const QChar caractere : m_Nome) {
        if (caractere >= u'0' && caractere <= u'9') {
            DefinirCodigoErro("0093");
            return false;
        }
    }
    return true;
}

bool TTrabalhador::ValidarCTPS(bool verificarZero) {
    DefinirCodigoErro(QString());
    const QString ctps = m_CTPS.trimmed();
    // The category is read from the bond, which is created empty (category 0) when no row was
    // loaded.
    const bool diretor = Vinculo().Categoria() == 5;
    // Format is tested before the category, so a category 5 row with a malformed number gets 0099,
    // not 0100. Category 5 accepts only an empty number; every other category needs one.
    if (ctps.isEmpty()) {
        if (!diretor)
            DefinirCodigoErro("0098");
    } else if (!TValidacao::SoDigitos(ctps) || TValidacao::TodosIguais(ctps)) {
        DefinirCodigoErro("0099");
    } else if (diretor) {
        DefinirCodigoErro("0100");
    } else if (verificarZero && ctps.toLongLong() == 0) {
        DefinirCodigoErro("0098");
    }
    return CodigoErro().isEmpty();
}

bool TTrabalhador::ValidarSerieCTPS(bool verificarZero) {
    DefinirCodigoErro(QString());
    const QString serie = m_SerieCTPS.trimmed();
    // Unlike ValidarCTPS, the category comes first here: with category 5 any series at all gives
    // 0120, whatever its format.
    if (Vinculo().Categoria() == 5) {
        if (!serie.isEmpty())
            DefinirCodigoErro("0120");
    } else if (serie.isEmpty()) {
        DefinirCodigoErro("0118");
    } else if (verificarZero && TValidacao::SoDigitos(serie) && serie.toLongLong() == 0) {
        DefinirCodigoErro("0118");
    } else if (!TValidacao::SoDigitos(serie) || TValidacao::TodosIguais(serie)) {
        DefinirCodigoErro("0119");
    }
    return CodigoErro().isEmpty();
}

bool TTrabalhador::ValidarSexo() {
    DefinirCodigoErro(QString());
    if (m_Sexo == 0)
        DefinirCodigoErro("0121");
    else if (m_Sexo != 1 && m_Sexo != 2)
        DefinirCodigoErro("0122");
    return CodigoErro().isEmpty();
}

bool TTrabalhador::ValidarDataNascimento() {
    DefinirCodigoErro(QString());
    if (m_DataNascimento == NullDate) {
        DefinirCodigoErro("0329");
        return false;
    }
    // ValidarData's answers 1 and 2 map to 0055 and 0053; an answer of 0 leaves the date accepted.
    const int validade = TValidacao::ValidarData(m_DataNascimento);
    if (validade == 1)
        DefinirCodigoErro("0055");
    else if (validade == 2)
        DefinirCodigoErro("0053");
    return CodigoErro().isEmpty();
}

bool TTrabalhador::ValidarCPF() {
    DefinirCodigoErro(QString());
    // A blank CPF passes without the digit check.
    if (TValidacao::EmBranco(m_CPF))
        return true;
    // Exactly eleven digits: a blank or a TAB beside them is not part of a CPF.
    if (!CPFValido(m_CPF)) {
        DefinirCodigoErro("0038");
        return false;
    }
    return true;
}

bool TTrabalhador::VinculoExiste() {
    DefinirCodigoErro(QString());
    try {
        // The bond is joined to its worker, so a bond row without a worker row is not counted.
        // Zero rows answer false and set no code; a database failure falls through to the final
        // true, so Incluir refuses to write when it cannot tell.
        const auto linhas = Banco().Query("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO V JOIN "
                                          "SFGTBG03_EMPREGADO E ON E.NU_PIS = V.NU_PIS WHERE " +
                                              TChaveVinculo::Condicao("V."),
                                          Vinculo().Chave().Parametros());
        if (linhas->Valor(0).AsInt64() == 0)
            return false;
        DefinirCodigoErro("0208");
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
    }
    return true;
}

bool TTrabalhador::EmpresaRegistrada() {
    DefinirCodigoErro(QString());
    // Only the company part of the key is used, so the bond's PIS, category and admission may
    // still be unset here.
    const TChaveVinculo chave = Vinculo().Chave();
    try {
        const auto linhas = Banco().Query(
            QStringLiteral("SELECT COUNT(*) FROM SFGTBG02_EMPRESA WHERE NU_TIPO_INSO_EMPRA = ? AND "
                           "NU_INSCRICAO = ? AND IC_ESTADO_EMPRESA IN ('E', 'A')"),
            {chave.tipoInscricao, chave.inscricao});
        if (linhas->Valor(0).AsInt64() > 0)
            return true;
        DefinirCodigoErro("0498");
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
    }
    return false;
}

bool TTrabalhador::Listar(const QString& condicao, const TParametros& parametros, const QString& ordem) {
    // The condition must be empty or begin with a blank and WHERE, and the order must begin with a
    // blank, because the parts are joined as they are. The cursor moves to the first row, and the
    // answer is whether any row came back. Database failures leave as exceptions for each caller
    // to handle its own way.
    Consultar(TextoSelect() + TextoFrom() + condicao + ordem, parametros);
    Primeiro();
    return !Fim();
}

bool TTrabalhador::ConsultarVinculoTrabalhador(const TChaveVinculo& chave) {
    try {
        return Listar(" WHERE " + TChaveVinculo::Condicao("V."), chave.Parametros(),
                      QStringLiteral(" ORDER BY E.NO_EMPREGADO, E.NU_PIS"));
    } catch (const EBancoDados&) {
        // Unlike the other listings, this one rethrows after setting 0144, so the caller sees the
        // failure.
        DefinirCodigoErro("0144");
        throw;
    }
}

bool TTrabalhador::ConsultarPorPIS(qint64 pis) {
    try {
        // Rows come ordered by company, admission and category, so the row loaded first is the
        // bond with the lowest company key, then the earliest admission.
        return Listar(QStringLiteral(" WHERE E.NU_PIS = ?"), {pis},
                      QStringLiteral(" ORDER BY V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.DT_ADMISSAO_VINCULO, "
                                     "V.NU_CATEGORIA"));
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TTrabalhador::PesquisarPorPIS(const TNumeroPesquisa& numero) {
    try {
        // An invalid number still runs a query, with WHERE 1 = 0. The previous listing is then
        // replaced by an empty one with the same columns rather than kept. A valid number matches
        // the exact PIS or the range between TNumeroPesquisa's Inicio and Fim.
        Listar(numero.Valido() ? QStringLiteral(" WHERE (E.NU_PIS = ? OR E.NU_PIS BETWEEN ? AND ?)")
                               : QStringLiteral(" WHERE 1 = 0"),
               numero.Valido() ? TParametros{numero.Numero(), numero.Inicio(), numero.Fim()} : TParametros{},
               QStringLiteral(" ORDER BY E.NO_EMPREGADO, E.NU_PIS, V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, "
                              "V.DT_ADMISSAO_VINCULO, V.NU_CATEGORIA"));
        // True means the query ran, not that a row was found; Fim() tells the latter.
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

QString TTrabalhador::NomePorPIS(qint64 pis) {
    // Scans every loaded row, not only the current one, and leaves the cursor where it is; the
    // first row with that PIS gives the name. Columns are found by name on each pass.
    if (!PossuiResultado())
        return QString();
    const TResultado& linhas = Resultado();
    for (int i = 0; i < linhas.Quantidade(); ++i) {
        const TResultado::Linha& linha = linhas.LinhaEm(i);
        if (linha.at(static_cast<size_t>(linhas.IndiceColuna("PIS_EMPREGADO"))).AsInt64() == pis)
            return linha.at(static_cast<size_t>(linhas.IndiceColuna("NO_EMPREGADO"))).AsString();
    }
    return QString();
}

bool TTrabalhador::ListarTrabalhadores() {
    try {
        // With no condition every bond of every worker is listed, one row per bond. A worker with
        // two bonds appears twice, and a worker without a bond not at all, since the bond table is
        // joined with an inner join.
        Listar(QString(), {}, QStringLiteral(" ORDER BY E.NO_EMPREGADO, E.NU_PIS"));
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TTrabalhador::PesquisarPorNome(const QString& texto) {
    // A text longer than the column is in no name (and would not fit the parameter).
    const bool cabe = texto.size() <= TamanhoNome;
    try {
        // The text is bound as a parameter and wrapped in % on the database side, so a % or _
        // typed into it still acts as a LIKE wildcard. The cast length matches TamanhoNome.
        Listar(cabe ? QStringLiteral(" WHERE E.NO_EMPREGADO LIKE '%' || CAST(? AS VARCHAR(80)) || '%'")
                    : QStringLiteral(" WHERE 1 = 0"),
               cabe ? TParametros{texto} : TParametros{},
               QStringLiteral(" ORDER BY E.NO_EMPREGADO, E.NU_PIS, V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, "
                              "V.DT_ADMISSAO_VINCULO, V.NU_CATEGORIA"));
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TTrabalhador::ListarPorEmpresa(int tipo, qint64 inscricao) {
    try {
        // Builds its own query instead of Listar because it adds columns. The company join drops
        // bonds of companies absent from SFGTBG02_EMPRESA. The LEFT JOIN keeps bonds with no
        // termination row, whose R.* columns then come back NULL.
        Consultar(
            TextoSelect() + ", EM.NO_RAZAO_SOCIAL, R.*" + TextoFrom() +
                " JOIN SFGTBG02_EMPRESA EM ON EM.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA AND "
                "EM.NU_INSCRICAO = V.NU_INSCRICAO "
                "LEFT JOIN SFGTBG06_INFORMACAO_RESCISAO R ON R.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA AND "
                "R.NU_INSCRICAO = V.NU_INSCRICAO AND R.NU_PIS = V.NU_PIS AND R.NU_CATEGORIA = V.NU_CATEGORIA "
                "AND R.DT_ADMISSAO_VINCULO = V.DT_ADMISSAO_VINCULO "
                "WHERE V.NU_TIPO_INSO_EMPRA = ? AND V.NU_INSCRICAO = ? ORDER BY E.NO_EMPREGADO",
            {tipo, inscricao});
        // Positions on the first row and answers true whether or not any row exists.
        Primeiro();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TTrabalhador::TrabalhadorRegistrado() {
    // No catch here: a database failure reaches the caller, which for Incluir is its transaction
    // handler.
    const auto linhas =
        Banco().Query("SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", {m_PIS.toLongLong()});
    return linhas->Valor(0).AsInt64() > 0;
}

void TTrabalhador::InserirTrabalhador() {
    // Empty texts go in as NULL through the helpers. The PIS is always bound as a number and the
    // sex as stored, 0 included.
    Banco().Execute(
        "INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NU_GRAU_INSTRUCAO, NO_EMPREGADO, NU_CTPS, "
        "NU_SERIE_CTPS, IC_SEXO, DT_NASCIMENTO, NU_INSCRICAO_CPF) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {m_PIS.toLongLong(), NumeroOuNulo(m_GrauInstrucao), TextoOuNulo(m_Nome), NumeroOuNulo(m_CTPS),
         NumeroOuNulo(m_SerieCTPS), m_Sexo, TValor::Data(m_DataNascimento), NumeroOuNulo(m_CPF)});
}

void TTrabalhador::InserirVinculo() {
    TVinculo& v = Vinculo();
    // A new bond starts with IC_ESTADO_MOVIMENTO 0, written as a literal, so there are 19
    // parameters for 20 columns and the list must keep the column order around that literal. The
    // worker's PIS is bound, not the one held by the bond. A tomador of 0 becomes NULL and the
    // vacancy mark is uppercased.
    Banco().Execute(
        "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
        "DT_ADMISSAO_VINCULO, CO_MOVIMENTACAO, CO_CBO, CO_SAQUE, DT_OPCAO, NU_TIPO_INSO_TMDR, "
        "NU_INSCRICAO_TMDR, "
        "IC_AVISO_PREVIO, DT_INICIO_AVISO_PRVO, IC_REPOSICAO_VAGAS, QT_HORAS_TRBS_SMNA, IC_ESTADO_MOVIMENTO, "
        "DT_MOVIMENTACAO_VINCULO, NU_BANCO_CONTA, NU_AGENCIA_CONTA, NU_CONTA_BANCARIA) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
        {v.TipoInscricao(), v.Inscricao(), m_PIS.toLongLong(), v.Categoria(), TValor::Data(v.DataAdmissao()),
         TextoOuNulo(v.CodigoMovimentacao()), TextoOuNulo(v.CBO()), TextoOuNulo(v.CodigoSaque()),
         TValor::Data(v.DataOpcao()), InteiroOuNulo(v.TipoInscricaoTomador()),
         InteiroOuNulo(v.InscricaoTomador()), v.AvisoPrevio(), TValor::Data(v.DataInicioAvisoPrevio()),
         TextoOuNulo(v.ReposicaoVagas().toUpper()), v.HorasSemanais(), TValor::Data(v.DataMovimentacao()),
         NumeroOuNulo(v.BancoConta()), TextoOuNulo(v.Agencia()), TextoOuNulo(v.Conta())});
}

void TTrabalhador::AtualizarTrabalhador() {
    TParametros parametros = {NumeroOuNulo(m_GrauInstrucao), TextoOuNulo(m_Nome), m_Sexo,
                              TValor::Data(m_DataNascimento), NumeroOuNulo(m_CPF)};
    QString ctps;
    // A director (category 5) has no work card: the stored card columns are left as they are.
    if (Vinculo().Categoria() != 5) {
        ctps = QStringLiteral(", NU_CTPS = ?, NU_SERIE_CTPS = ?");
        parametros.insert(parametros.end(), {NumeroOuNulo(m_CTPS), NumeroOuNulo(m_SerieCTPS)});
    }
    // The PIS goes last because it fills the WHERE placeholder that follows the optional card
    // pair.
    parametros.emplace_back(m_PIS.toLongLong());
    Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NU_GRAU_INSTRUCAO = ?, NO_EMPREGADO = ?, IC_SEXO = ?, "
                    "DT_NASCIMENTO = ?, NU_INSCRICAO_CPF = ?" +
                        ctps + " WHERE NU_PIS = ?",
                    parametros);
}

void TTrabalhador::AtualizarVinculo() {
    TVinculo& v = Vinculo();
    // The key columns are not in the SET list; the row is found by the bond's current key, whose
    // parameters follow the fifteen SET values. Every update writes IC_VALIDACAO_VINCULO as 'N',
    // the mark GravarValidacao uses for a consistent bond.
    TParametros parametros = {TextoOuNulo(v.CodigoMovimentacao()),
                              TextoOuNulo(v.CBO()),
                              TextoOuNulo(v.CodigoSaque()),
                              TValor::Data(v.DataOpcao()),
                              InteiroOuNulo(v.TipoInscricaoTomador()),
                              InteiroOuNulo(v.InscricaoTomador()),
                              v.AvisoPrevio(),
                              TValor::Data(v.DataInicioAvisoPrevio()),
                              TextoOuNulo(v.ReposicaoVagas().toUpper()),
                              v.HorasSemanais(),
                              v.EstadoMovimento(),
                              TValor::Data(v.DataMovimentacao()),
                              NumeroOuNulo(v.BancoConta()),
                              TextoOuNulo(v.Agencia()),
                              TextoOuNulo(v.Conta())};
    const TParametros chave = v.Chave().Parametros();
    parametros.insert(parametros.end(), chave.begin(), chave.end());
    Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET CO_MOVIMENTACAO = ?, CO_CBO = ?, CO_SAQUE = ?, "
                    "DT_OPCAO = ?, NU_TIPO_INSO_TMDR = ?, NU_INSCRICAO_TMDR = ?, IC_AVISO_PREVIO = ?, "
                    "DT_INICIO_AVISO_PRVO = ?, IC_REPOSICAO_VAGAS = ?, QT_HORAS_TRBS_SMNA = ?, "
                    "IC_ESTADO_MOVIMENTO = ?, DT_MOVIMENTACAO_VINCULO = ?, NU_BANCO_CONTA = ?, "
                    "NU_AGENCIA_CONTA = ?, NU_CONTA_BANCARIA = ?, IC_VALIDACAO_VINCULO = 'N' WHERE " +
                        TChaveVinculo::Condicao(),
                    parametros);
}

bool TTrabalhador::Incluir() {
    // The bond takes the worker's PIS before anything else because VinculoExiste and the
    // termination insert use the full bond key.
    Vinculo().DefinirPIS(m_PIS.toLongLong());
    // Both checks run outside the transaction and answer false without writing. A database failure
    // in VinculoExiste also stops here, since it then answers true.
    if (!EmpresaRegistrada() || VinculoExiste())
        return false;
    try {
        TEscopoTransacao escopo(Banco());
        // An existing worker row is updated rather than inserted, so adding a second bond for the
        // same PIS also rewrites the worker's personal data.
        if (TrabalhadorRegistrado())
            AtualizarTrabalhador();
        else
            InserirTrabalhador();
        InserirVinculo();
        // The termination record is inserted last, in the same transaction, keyed by the bond just
        // inserted.
        Vinculo().Rescisao().IncluirInformacoes(Vinculo().Chave());
        // Confirmar runs only after every write. An exception before it leaves the scope
        // unconfirmed, then 0144 is set and the exception is rethrown.
        escopo.Confirmar();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        throw;
    }
    return true;
}

bool TTrabalhador::Alterar(bool trabalhadorApenas) {
    try {
        TEscopoTransacao escopo(Banco());
        AtualizarTrabalhador();
        if (!trabalhadorApenas) {
            // The bond takes the worker's PIS again before its update, since its key is built from
            // it.
            Vinculo().DefinirPIS(m_PIS.toLongLong());
            AtualizarVinculo();
            Vinculo().Rescisao().AlterarInformacoes(Vinculo().Chave());
        }
        escopo.Confirmar();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        throw;
    }
    // The in-memory flag is cleared only after the commit, matching the 'N' that AtualizarVinculo
    // wrote; a worker-only change leaves it untouched.
    if (!trabalhadorApenas)
        Vinculo().DefinirInconsistente(false);
    return true;
}

bool TTrabalhador::Excluir(bool empresaInteira) {
    // The key is read before anything is deleted. The single-bond case identifies the bond by the
    // worker's PIS, not the bond's; with empresaInteira only the company part of the key is used.
    const TChaveVinculo chave = Vinculo().Chave();
    try {
        TExclusaoVinculos exclusao(&Banco());
        if (empresaInteira)
            exclusao.ExcluirPorEmpresa(chave.tipoInscricao, chave.inscricao);
        else
            exclusao.ExcluirVinculo(chave.tipoInscricao, chave.inscricao, m_PIS.toLongLong(), chave.categoria,
                                    chave.admissao);
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        throw;
    }
    return true;
}

bool TTrabalhador::AtualizarSaldoRescisorio(const TChaveVinculo& chave) {
    // An incomplete key writes nothing and sets no code.
    if (!chave.Completa())
        return false;
    try {
        TContaSaldoTrabalhador contas(&Banco());
        const bool comSaldo = contas.PossuiSaldo(chave);
        // A code from TContaSaldoTrabalhador is copied here and stops the update before any write.
        if (!contas.CodigoErro().isEmpty()) {
            DefinirCodigoErro(contas.CodigoErro());
            return false;
        }
        // Only accounts with NU_SITUACAO_PIS = 1 are summed, and COALESCE makes the sum 0 when
        // none match.
        const QString soma = QStringLiteral(
            "(SELECT COALESCE(SUM(C.VR_SALDO_RESCISORIO), 0) FROM SFGTBG10_CONTA_EMPREGADO_FGTS C WHERE "
            "C.NU_TIPO_INSO_EMPRA = ? AND C.NU_INSCRICAO = ? AND C.NU_PIS = ? AND C.NU_CATEGORIA = ? AND "
            "C.DT_ADMISSAO_VINCULO = ? AND C.NU_SITUACAO_PIS = 1)");
        // The key parameters are bound twice: the first set fills the sum subquery's placeholders
        // and the second the WHERE of the UPDATE, so the list carries both sets in that order.
        TParametros parametros = chave.Parametros();
        const TParametros chaves = chave.Parametros();
        parametros.insert(parametros.end(), chaves.begin(), chaves.end());
        // Both branches write the same sum. Only the origin mark, and the JAM value reset to 0 in
        // the no-balance case, depend on PossuiSaldo.
        if (comSaldo)
            Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_ORIGEM_SALDO_RESCISORIO = 'C', "
                            "VR_SALDO_RESCISORIO = " +
                                soma + " WHERE " + TChaveVinculo::Condicao(),
                            parametros);
        else
            Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_ORIGEM_SALDO_RESCISORIO = 'N', "
                            "VR_JAM_SALDO_RESCISORIO = 0, VR_SALDO_RESCISORIO = " +
                                soma + " WHERE " + TChaveVinculo::Condicao(),
                            parametros);
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
    return true;
}

bool TTrabalhador::RecalcularSaldosRescisorios() {
    // The subquery is correlated to R's key, so each termination row gets its own bond's sum, and
    // here it counts accounts of every PIS situation. The UPDATE has no WHERE and no parameters
    // and touches every termination row. The subquery appears twice, once as the value and once to
    // choose the mark: accounts of 100.00 and 50.00 give 150.00 and 'C', and a bond without
    // accounts gets 0 and 'N'.
    const QString soma = QStringLiteral(
        "(SELECT COALESCE(SUM(C.VR_SALDO_RESCISORIO), 0) FROM SFGTBG10_CONTA_EMPREGADO_FGTS C WHERE "
        "C.NU_TIPO_INSO_EMPRA = R.NU_TIPO_INSO_EMPRA AND C.NU_INSCRICAO = R.NU_INSCRICAO AND C.NU_PIS = "
        "R.NU_PIS "
        "AND C.NU_CATEGORIA = R.NU_CATEGORIA AND C.DT_ADMISSAO_VINCULO = R.DT_ADMISSAO_VINCULO)");
    try {
        Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO R SET VR_SALDO_RESCISORIO = " + soma +
                        ", IC_ORIGEM_SALDO_RESCISORIO = CASE WHEN " + soma + " > 0 THEN 'C' ELSE 'N' END");
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
    return true;
}
