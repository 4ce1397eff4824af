/*
 * Maps a company guide between its fields and SFGTBG08_GUIA_TOTALIZADORA. CarregarRegistro reads
 * the current row of a query into the fields, and Valores binds the fields in the order of
 * kColunas; the insert and update-or-insert statements are built from these lists. Queries go
 * through TNegocio's Consultar and leave the first row loaded. Writes go through Executar or
 * Banco() directly. A database failure in the methods here is caught and becomes error code 0144,
 * and a blank bar code refuses a write with 0250.
 */
#include "TGuiaEmpresa.h"

#include "EBancoDados.h"
#include "TGuiaTrabalhador.h"

namespace {

// The columns of a guide in the order Valores binds them.
const QString kColunas = QStringLiteral(
    "CO_BARRAS, NU_TIPO_INSCRICAO_GUIA, NU_INSCRICAO_GUIA, NO_RAZAO_SOCIAL, DE_LOGRADOURO, NU_DDD, "
    "NU_TELEFONE, NU_CEP, NO_BAIRRO, NO_LOCALIDADE, SG_UF_GUIA_TOTALIZADORA, NU_FPAS_GUIA, "
    "NU_SIMPLES_GUIA, NU_CNAE_GUIA, NU_BANCO, NU_AGENCIA, DT_RECOLHIMENTO, DT_QUITACAO, DT_PROCESSAMENTO");
// Nineteen markers, one for each column of kColunas. A column added to one list also needs a
// marker here and a value in Valores.
const QString kMarcas = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");

// Trims the text and writes NULL when it is blank, so "   " is stored as NULL rather than as
// spaces.
TValor TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? TValor::Nulo() : TValor(limpo);
}

// Zero is written as NULL. This is used for bank and agency, where 0 means not given.
TValor NumeroOuNulo(int numero) {
    return numero == 0 ? TValor::Nulo() : TValor(numero);
}

} // namespace

TGuiaEmpresa::TGuiaEmpresa(TDBUtils* banco) : TNegocio(banco) {}

TGuiaEmpresa::~TGuiaEmpresa() = default;

void TGuiaEmpresa::Limpar() {
    m_CodigoBarras.clear();
    m_TipoInscricao = 0;
    m_Inscricao = 0;
    m_RazaoSocial.clear();
    m_Logradouro.clear();
    m_Bairro.clear();
    m_Localidade.clear();
    m_UF.clear();
    m_CEP = 0;
    m_DDD = 0;
    m_Telefone = 0;
    m_FPAS = 0;
    m_Simples = 0;
    m_CNAE = 0;
    m_BancoPagamento = 0;
    m_Agencia = 0;
    m_DataRecolhimento = NullDate;
    m_DataQuitacao = NullDate;
    m_DataProcessamento = NullDate;
    m_Valor = 0;
    m_QuantidadeTrabalhadores = 0;
}

void TGuiaEmpresa::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    const auto campo = [this](const char* nome) -> const TValor& { return Campo(QLatin1String(nome)); };
    m_CodigoBarras = campo("CO_BARRAS").AsString().trimmed();
    m_TipoInscricao = campo("NU_TIPO_INSCRICAO_GUIA").AsInteger();
    m_Inscricao = campo("NU_INSCRICAO_GUIA").AsInt64();
    m_RazaoSocial = campo("NO_RAZAO_SOCIAL").AsString().trimmed();
    m_Logradouro = campo("DE_LOGRADOURO").AsString().trimmed();
    m_Bairro = campo("NO_BAIRRO").AsString().trimmed();
    m_Localidade = campo("NO_LOCALIDADE").AsString().trimmed();
    m_UF = campo("SG_UF_GUIA_TOTALIZADORA").AsString().trimmed();
    m_CEP = campo("NU_CEP").AsInt64();
    m_DDD = campo("NU_DDD").AsInt64();
    m_Telefone = campo("NU_TELEFONE").AsInt64();
    m_FPAS = campo("NU_FPAS_GUIA").AsInt64();
    m_Simples = campo("NU_SIMPLES_GUIA").AsInt64();
    m_CNAE = campo("NU_CNAE_GUIA").AsInt64();
    m_BancoPagamento = campo("NU_BANCO").AsInteger();
    m_Agencia = campo("NU_AGENCIA").AsInteger();
    m_DataRecolhimento = campo("DT_RECOLHIMENTO").AsDateTime();
    m_DataQuitacao = campo("DT_QUITACAO").AsDateTime();
    m_DataProcessamento = campo("DT_PROCESSAMENTO").AsDateTime();
    // VR_GUIA and QT_TRABALHADORES exist only in Listar's result. ConsultarPorCodigoBarras selects
    // the plain table, so after it both stay 0.
    m_Valor = PossuiCampo(QStringLiteral("VR_GUIA")) ? campo("VR_GUIA").AsFloat() : 0;
    m_QuantidadeTrabalhadores =
        PossuiCampo(QStringLiteral("QT_TRABALHADORES")) ? campo("QT_TRABALHADORES").AsInteger() : 0;
}

// Turns a database failure into code 0144 and false. This lets Excluir chain its two statements
// with &&.
bool TGuiaEmpresa::Executar(const QString& sql, const TParametros& parametros) {
    try {
        Banco().Execute(sql, parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

// With comBanco false, bank and agency are bound as NULL whatever the fields hold; with true, a 0
// in them still becomes NULL. The other numeric fields are bound as they are, so a CEP or phone of
// 0 is stored as 0.
TParametros TGuiaEmpresa::Valores(bool comBanco) const {
    return {m_CodigoBarras,
            m_TipoInscricao,
            m_Inscricao,
            TextoOuNulo(m_RazaoSocial),
            TextoOuNulo(m_Logradouro),
            m_DDD,
            m_Telefone,
            m_CEP,
            TextoOuNulo(m_Bairro),
            TextoOuNulo(m_Localidade),
            TextoOuNulo(m_UF),
            m_FPAS,
            m_Simples,
            m_CNAE,
            comBanco ? NumeroOuNulo(m_BancoPagamento) : TValor::Nulo(),
            comBanco ? NumeroOuNulo(m_Agencia) : TValor::Nulo(),
            TValor::Data(m_DataRecolhimento),
            TValor::Data(m_DataQuitacao),
            TValor::Data(m_DataProcessamento)};
}

bool TGuiaEmpresa::ConsultarPorCodigoBarras(const QString& codigoBarras) {
    try {
        Consultar(QStringLiteral("SELECT * FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ?"), {codigoBarras});
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // An absent guide gives false without setting a code here; a failure sets 0144 above.
    if (Resultado().Vazio())
        return false;
    Primeiro();
    return true;
}

bool TGuiaEmpresa::Listar(const QString& filtro) {
    QString condicao;
    // Any filter other than these two names, including the empty default, adds no condition.
    if (filtro == u"Processadas")
        condicao = QStringLiteral(" WHERE G.DT_PROCESSAMENTO IS NOT NULL");
    else if (filtro == u"Informativas")
        condicao = QStringLiteral(" WHERE G.DT_PROCESSAMENTO IS NULL");
    try {
        // The count and the sum are subqueries over each guide's own worker lines. For a guide
        // with no lines the count is 0 and the SQL SUM is NULL.
        Consultar(QStringLiteral("SELECT G.*, (SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL T WHERE "
                                 "T.CO_BARRAS = G.CO_BARRAS) AS QT_TRABALHADORES, (SELECT SUM(") +
                  TGuiaTrabalhador::SomaValores(QStringLiteral("T.")) +
                  QStringLiteral(") FROM SFGTBG09_GUIA_INDIVIDUAL T WHERE T.CO_BARRAS = G.CO_BARRAS) AS "
                                 "VR_GUIA FROM SFGTBG08_GUIA_TOTALIZADORA G") +
                  condicao + QStringLiteral(" ORDER BY G.NO_RAZAO_SOCIAL, G.NU_INSCRICAO_GUIA, G.CO_BARRAS"));
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    if (Resultado().Vazio())
        return false;
    Primeiro();
    return true;
}

bool TGuiaEmpresa::GravarValidada() {
    // A blank bar code is refused before any statement runs, with code 0250.
    if (m_CodigoBarras.trimmed().isEmpty()) {
        DefinirCodigoErro(QStringLiteral("0250"));
        return false;
    }
    // UPDATE OR INSERT ... MATCHING (CO_BARRAS) inserts a new bar code. For an existing one it
    // overwrites every listed column, so bank and agency also become NULL.
    return Executar(QStringLiteral("UPDATE OR INSERT INTO SFGTBG08_GUIA_TOTALIZADORA (") + kColunas +
                        QStringLiteral(") VALUES (") + kMarcas + QStringLiteral(") MATCHING (CO_BARRAS)"),
                    Valores(false));
}

bool TGuiaEmpresa::GravarProcessada() {
    if (m_CodigoBarras.trimmed().isEmpty()) {
        DefinirCodigoErro(QStringLiteral("0250"));
        return false;
    }
    std::unique_ptr<TResultado> existe;
    try {
        existe = Banco().Query(
            QStringLiteral("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ?"), {m_CodigoBarras});
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // An existing guide keeps its company and address columns. Only bank, agency and the three
    // dates are replaced, with a bank or agency of 0 written as NULL.
    if (existe->Valor(0).AsInt64() > 0)
        return Executar(QStringLiteral("UPDATE SFGTBG08_GUIA_TOTALIZADORA SET NU_BANCO = ?, NU_AGENCIA = ?, "
                                       "DT_RECOLHIMENTO = ?, DT_QUITACAO = ?, DT_PROCESSAMENTO = ? "
                                       "WHERE CO_BARRAS = ?"),
                        {NumeroOuNulo(m_BancoPagamento), NumeroOuNulo(m_Agencia), TValor::Data(m_DataRecolhimento),
                         TValor::Data(m_DataQuitacao), TValor::Data(m_DataProcessamento), m_CodigoBarras});
    // A new guide is inserted with every column, bank and agency included.
    return Executar(QStringLiteral("INSERT INTO SFGTBG08_GUIA_TOTALIZADORA (") + kColunas +
                        QStringLiteral(") VALUES (") + kMarcas + QStringLiteral(")"),
                    Valores(true));
}

bool TGuiaEmpresa::AlterarCodigoBarras(const QString& antigo, const QString& novo) {
    try {
        // Without a guide under the old code, nothing is updated and no error code is set.
        if (Banco()
                .Query(QStringLiteral("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ?"),
                       {antigo})
                ->Valor(0)
                .AsInt64() == 0)
            return false;
        Banco().Execute(QStringLiteral("UPDATE SFGTBG09_GUIA_INDIVIDUAL SET CO_BARRAS = ? WHERE CO_BARRAS = ?"),
                        {novo, antigo});
        Banco().Execute(QStringLiteral("UPDATE SFGTBG08_GUIA_TOTALIZADORA SET CO_BARRAS = ? WHERE CO_BARRAS = ?"),
                        {novo, antigo});
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TGuiaEmpresa::Excluir() {
    // The worker lines go first, and && stops when that delete fails, so the guide is then left in
    // place. Both deletes use the bar code held in m_CodigoBarras.
    return Executar(QStringLiteral("DELETE FROM SFGTBG09_GUIA_INDIVIDUAL WHERE CO_BARRAS = ?"), {m_CodigoBarras}) &&
           Executar(QStringLiteral("DELETE FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ?"), {m_CodigoBarras});
}

bool TGuiaEmpresa::IdentificadorGravado(const QString& identificador, bool& ok) {
    // The identifier is the bar code's positions 28-44; in the typed line, where each block of 11
    // is followed by its digit, they are positions 30-35 and 37-47.
    ok = true;
    try {
        // identificador.left(6) is compared with positions 30-35, and mid(6) with the 11
        // characters at 37-47. A shorter identifier compares a shorter text against those 11
        // characters, so it finds no 48-digit line.
        return Banco()
                   .Query(QStringLiteral("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA "
                                         "WHERE SUBSTRING(CO_BARRAS FROM 30 FOR 6) = ? "
                                         "AND SUBSTRING(CO_BARRAS FROM 37 FOR 11) = ?"),
                          {identificador.left(6), identificador.mid(6)})
                   ->Valor(0)
                   .AsInt64() > 0;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        ok = false;
        return false;
    }
}
