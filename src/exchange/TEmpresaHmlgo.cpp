/*
 * Stores, deletes and lists company rows of SFGTBG20_EMPRESA_HMLGO through the TNegocio base,
 * keyed by file identification and company line. CarregarRegistro copies the current row into
 * m_Linha. Caught database exceptions become false with "0144".
 */
#include "TEmpresaHmlgo.h"

#include <exception>

TEmpresaHmlgo::TEmpresaHmlgo(TDBUtils* banco) : TNegocio(banco) {}

TEmpresaHmlgo::~TEmpresaHmlgo() = default;

// A std::exception from Execute is caught, so callers see only false and CodigoErro.
bool TEmpresaHmlgo::Incluir(const TLinha& linha) {
    try {
        // Nine values are bound by position in column order; linhaEmpresa comes second, before
        // identificadorGuia.
        Banco().Execute(QStringLiteral("INSERT INTO SFGTBG20_EMPRESA_HMLGO (NU_IDENTIFICADOR_ARQUIVO, "
                                       "NU_LINHA_ARQUIVO_EMPRESA, NU_IDENTIFICADOR_GUIA, NU_ESTABELECIMENTO, "
                                       "NU_TIPO_INSCRICAO_EMPRESA, NU_INSCRICAO_EMPRESA, NO_RAZAO_SOCIAL, "
                                       "CO_MENSAGEM, DE_MENSAGEM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {linha.identificador, linha.linhaEmpresa, linha.identificadorGuia, linha.estabelecimento,
                         linha.tipoInscricao, linha.inscricao, linha.razaoSocial, linha.codigoMensagem,
                         linha.mensagem});
        return true;
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TEmpresaHmlgo::Excluir(const QString& identificador, int linhaEmpresa) {
    try {
        // The statement deletes only from SFGTBG20_EMPRESA_HMLGO, matching both keys.
        Banco().Execute(QStringLiteral("DELETE FROM SFGTBG20_EMPRESA_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ? "
                                       "AND NU_LINHA_ARQUIVO_EMPRESA = ?"),
                        {identificador, linhaEmpresa});
        return true;
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

// Companies come back in ascending company line order.
bool TEmpresaHmlgo::Listar(const QString& identificador) {
    try {
        Consultar(QStringLiteral("SELECT * FROM SFGTBG20_EMPRESA_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ? "
                                 "ORDER BY NU_LINHA_ARQUIVO_EMPRESA"),
                  {identificador});
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // An empty result and a failed query both answer false; only the failure sets "0144".
    Primeiro();
    return !Fim();
}

void TEmpresaHmlgo::CarregarRegistro() {
    // Base loading comes first; then each of the nine inserted columns is read into m_Linha, so
    // Linha() reflects the row reached by Primeiro or a later move.
    TNegocio::CarregarRegistro();
    m_Linha.identificador = Campo(QStringLiteral("NU_IDENTIFICADOR_ARQUIVO")).AsString();
    m_Linha.linhaEmpresa = Campo(QStringLiteral("NU_LINHA_ARQUIVO_EMPRESA")).AsInteger();
    m_Linha.identificadorGuia = Campo(QStringLiteral("NU_IDENTIFICADOR_GUIA")).AsInt64();
    m_Linha.estabelecimento = Campo(QStringLiteral("NU_ESTABELECIMENTO")).AsInt64();
    m_Linha.tipoInscricao = Campo(QStringLiteral("NU_TIPO_INSCRICAO_EMPRESA")).AsInteger();
    m_Linha.inscricao = Campo(QStringLiteral("NU_INSCRICAO_EMPRESA")).AsInt64();
    m_Linha.razaoSocial = Campo(QStringLiteral("NO_RAZAO_SOCIAL")).AsString();
    m_Linha.codigoMensagem = Campo(QStringLiteral("CO_MENSAGEM")).AsString();
    m_Linha.mensagem = Campo(QStringLiteral("DE_MENSAGEM")).AsString();
}
