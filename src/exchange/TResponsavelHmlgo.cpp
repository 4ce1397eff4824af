/*
 * Stores and reads the rows of SFGTBG19_RESPONSAVEL_HMLGO through the TNegocio base. Incluir and
 * Excluir each run one parameterized statement. Listar opens a query and moves to its first row.
 * CarregarRegistro copies the current row's columns into m_Linha, which Linha() returns. A
 * std::exception thrown inside Incluir, Excluir or the Listar query is caught and becomes error
 * code "0144" with a false result.
 */
#include "TResponsavelHmlgo.h"

#include "TDataHora.h"

#include <exception>

TResponsavelHmlgo::TResponsavelHmlgo(TDBUtils* banco) : TNegocio(banco) {}

TResponsavelHmlgo::~TResponsavelHmlgo() = default;

bool TResponsavelHmlgo::Incluir(const TLinha& linha) {
    try {
        // The values bind in the order of the column list, so the two lists must change together;
        // the reception time is converted by TValor::DataHora before it binds.
        Banco().Execute(QStringLiteral("INSERT INTO SFGTBG19_RESPONSAVEL_HMLGO (NU_IDENTIFICADOR_ARQUIVO, "
                                       "NU_TIPO_INSCRICAO_RESPONSA, NU_INSCRICAO_RESPONSAVEL, NO_RAZAO_SOCIAL, "
                                       "TS_RETORNO_ARQUIVO, IC_ESTADO_HMLGO, CO_MENSAGEM, DE_MENSAGEM) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {linha.identificador, linha.tipoInscricao, linha.inscricao, linha.razaoSocial,
                         TValor::DataHora(linha.retorno), linha.estado, linha.codigoMensagem, linha.mensagem});
        return true;
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TResponsavelHmlgo::Excluir(const QString& identificador) {
    try {
        Banco().Execute(QStringLiteral("DELETE FROM SFGTBG19_RESPONSAVEL_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ?"),
                        {identificador});
        return true;
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TResponsavelHmlgo::Listar() {
    try {
        // Only the query is inside the try. An empty result reaches Fim() and returns false
        // without setting any error code, so a caller cannot tell "none stored" from a failure by
        // the result alone.
        Consultar(QStringLiteral("SELECT * FROM SFGTBG19_RESPONSAVEL_HMLGO "
                                 "ORDER BY TS_RETORNO_ARQUIVO DESC, NU_IDENTIFICADOR_ARQUIVO"));
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    Primeiro();
    return !Fim();
}

void TResponsavelHmlgo::CarregarRegistro() {
    // The base class loads first. The columns are then read by name, so the column order of SELECT
    // * does not matter; the timestamp is converted from the field's date-time through
    // TDataHora::ParaDataHora.
    TNegocio::CarregarRegistro();
    m_Linha.identificador = Campo(QStringLiteral("NU_IDENTIFICADOR_ARQUIVO")).AsString();
    m_Linha.tipoInscricao = Campo(QStringLiteral("NU_TIPO_INSCRICAO_RESPONSA")).AsInteger();
    m_Linha.inscricao = Campo(QStringLiteral("NU_INSCRICAO_RESPONSAVEL")).AsInt64();
    m_Linha.razaoSocial = Campo(QStringLiteral("NO_RAZAO_SOCIAL")).AsString();
    m_Linha.retorno = TDataHora::ParaDataHora(Campo(QStringLiteral("TS_RETORNO_ARQUIVO")).AsDateTime());
    m_Linha.estado = Campo(QStringLiteral("IC_ESTADO_HMLGO")).AsInteger();
    m_Linha.codigoMensagem = Campo(QStringLiteral("CO_MENSAGEM")).AsString();
    m_Linha.mensagem = Campo(QStringLiteral("DE_MENSAGEM")).AsString();
}
