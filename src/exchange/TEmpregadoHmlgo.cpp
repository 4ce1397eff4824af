/*
 * Stores and reads worker movement rows of SFGTBG21_EMPREGADO_HMLGO through the TNegocio base.
 * Incluir writes one row, the listing methods run a query and position on its first row, and
 * CarregarRegistro copies each row's columns into m_Linha for Linha(). Every caught database
 * exception is reported as "0144" with false.
 */
#include "TEmpregadoHmlgo.h"

#include <exception>

namespace {

// A default-constructed or otherwise invalid date is written as NULL rather than as an invalid
// date value.
TValor DataOuNulo(const QDate& data) {
    return data.isValid() ? TValor::Data(data) : TValor::Nulo();
}

} // namespace

TEmpregadoHmlgo::TEmpregadoHmlgo(TDBUtils* banco) : TNegocio(banco) {}

TEmpregadoHmlgo::~TEmpregadoHmlgo() = default;

bool TEmpregadoHmlgo::Incluir(const TLinha& linha) {
    try {
        // The values are bound by position, so their order must follow the column list:
        // codigoTrabalhador fills NU_EMPREGADO and chave fills CO_HOMOLOGACAO_TAVRA.
        Banco().Execute(
            QStringLiteral("INSERT INTO SFGTBG21_EMPREGADO_HMLGO (NU_IDENTIFICADOR_ARQUIVO, NU_IDENTIFICADOR_GUIA, "
                           "NU_ESTABELECIMENTO, NU_LINHA_ARQUIVO_EMPRESA, NU_PIS, DT_ADMISSAO, NU_CATEGORIA, "
                           "NU_EMPREGADO, NU_LINHA_ARQUIVO_EMPREGADO, NO_EMPREGADO, CO_SAQUE, DT_VALIDADE_GUIA, "
                           "CO_HOMOLOGACAO_TAVRA, SG_BASE_DADOS, CO_MENSAGEM, DE_MENSAGEM, CO_MOVIMENTACAO, "
                           "DT_MOVIMENTACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {linha.identificador, linha.identificadorGuia, linha.estabelecimento, linha.linhaEmpresa, linha.pis,
             DataOuNulo(linha.admissao), linha.categoria, linha.codigoTrabalhador, linha.linhaEmpregado, linha.nome,
             linha.codigoSaque, DataOuNulo(linha.validadeGuia), linha.chave, linha.baseDados, linha.codigoMensagem,
             linha.mensagem, linha.codigoMovimentacao, DataOuNulo(linha.dataMovimentacao)});
        return true;
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

// The condition text is appended to the statement as given, with its placeholders bound from
// parametros in order; the fixed ordering sorts rows by file, then company line, then worker line.
bool TEmpregadoHmlgo::Listar(const QString& condicao, const TParametros& parametros) {
    try {
        Consultar(QStringLiteral("SELECT * FROM SFGTBG21_EMPREGADO_HMLGO WHERE ") + condicao +
                      QStringLiteral(" ORDER BY NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA, "
                                     "NU_LINHA_ARQUIVO_EMPREGADO"),
                  parametros);
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // False here means no rows; a failed query also answers false, told apart only by the code
    // "0144".
    Primeiro();
    return !Fim();
}

// The company line is matched within one file only, since both values are in the condition.
bool TEmpregadoHmlgo::ListarPorEmpresa(const QString& identificador, int linhaEmpresa) {
    return Listar(QStringLiteral("NU_IDENTIFICADOR_ARQUIVO = ? AND NU_LINHA_ARQUIVO_EMPRESA = ?"),
                  {identificador, linhaEmpresa});
}

// There is no file condition, so lines of the PIS come back from every stored file.
bool TEmpregadoHmlgo::ListarPorPIS(qint64 pis) {
    return Listar(QStringLiteral("NU_PIS = ?"), {pis});
}

void TEmpregadoHmlgo::CarregarRegistro() {
    // The base loads first; then all 18 columns written by Incluir are read back into the current
    // row.
    TNegocio::CarregarRegistro();
    m_Linha.identificador = Campo(QStringLiteral("NU_IDENTIFICADOR_ARQUIVO")).AsString();
    m_Linha.identificadorGuia = Campo(QStringLiteral("NU_IDENTIFICADOR_GUIA")).AsInt64();
    m_Linha.estabelecimento = Campo(QStringLiteral("NU_ESTABELECIMENTO")).AsInt64();
    m_Linha.linhaEmpresa = Campo(QStringLiteral("NU_LINHA_ARQUIVO_EMPRESA")).AsInteger();
    m_Linha.linhaEmpregado = Campo(QStringLiteral("NU_LINHA_ARQUIVO_EMPREGADO")).AsInteger();
    m_Linha.pis = Campo(QStringLiteral("NU_PIS")).AsInt64();
    m_Linha.admissao = Campo(QStringLiteral("DT_ADMISSAO")).AsDate();
    m_Linha.categoria = Campo(QStringLiteral("NU_CATEGORIA")).AsInteger();
    m_Linha.codigoTrabalhador = Campo(QStringLiteral("NU_EMPREGADO")).AsInt64();
    m_Linha.nome = Campo(QStringLiteral("NO_EMPREGADO")).AsString();
    m_Linha.codigoMovimentacao = Campo(QStringLiteral("CO_MOVIMENTACAO")).AsString();
    m_Linha.dataMovimentacao = Campo(QStringLiteral("DT_MOVIMENTACAO")).AsDate();
    m_Linha.codigoSaque = Campo(QStringLiteral("CO_SAQUE")).AsString();
    m_Linha.chave = Campo(QStringLiteral("CO_HOMOLOGACAO_TAVRA")).AsString();
    m_Linha.validadeGuia = Campo(QStringLiteral("DT_VALIDADE_GUIA")).AsDate();
    m_Linha.baseDados = Campo(QStringLiteral("SG_BASE_DADOS")).AsString();
    m_Linha.codigoMensagem = Campo(QStringLiteral("CO_MENSAGEM")).AsString();
    m_Linha.mensagem = Campo(QStringLiteral("DE_MENSAGEM")).AsString();
}
