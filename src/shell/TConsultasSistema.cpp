/*
 * Answers the system's questions by running one query each on the shared TDBUtils and reading
 * fields of the result. Every window method queries DataRecolhimentoProrata afresh. The server
 * clock from DataHoraServidor feeds IdentificadorArquivo through MontarIdentificador, which is
 * static and needs no database.
 */
#include "TConsultasSistema.h"

#include "TConversao.h"
#include "TDBUtils.h"
#include "TJanelaProrata.h"

#include <QLocale>
#include <QStringEncoder>

TConsultasSistema::TConsultasSistema(TDBUtils& banco) : m_Banco(banco) {}

bool TConsultasSistema::DiaUtil(TDateTime data) const {
    // The check comes before the query, so a value that is not a date never reaches the database.
    if (!TDataHora::EhData(data))
        return false;
    const auto resultado =
        m_Banco.Query(QStringLiteral("SELECT DT_UTIL AS DATA FROM SFGTBT15_DIA_UTIL WHERE DT_UTIL = ?"),
                      {TValor::Data(TDataHora::ApenasData(data))});
    return !resultado->Vazio();
}

TDateTime TConsultasSistema::DataRecolhimentoProrata() const {
    const auto resultado = m_Banco.Query(
        QStringLiteral("SELECT FIRST 1 DT_RECOLHIMENTO_PRORATA FROM SFGTBT18_INDICE_PRORATA "
                       "WHERE DT_RECOLHIMENTO_PRORATA IS NOT NULL ORDER BY DT_RECOLHIMENTO_PRORATA"));
    if (resultado->Vazio())
        return NullDate;
    return resultado->Campo(QStringLiteral("DT_RECOLHIMENTO_PRORATA")).AsDateTime();
}

bool TConsultasSistema::DentroJanelaProrata(TDateTime data) const {
    return TJanelaProrata::Contem(DataRecolhimentoProrata(), data);
}

QString TConsultasSistema::TextoJanelaProrata(bool curto) const {
    // One query serves either form of the text.
    const TDateTime recolhimento = DataRecolhimentoProrata();
    return curto ? TJanelaProrata::TextoCurto(recolhimento) : TJanelaProrata::Texto(recolhimento);
}

TDateTime TConsultasSistema::DataHoraServidor(bool apenasData) const {
    const auto resultado =
        m_Banco.Query(QStringLiteral("Select current_timestamp AS DATA from rdb$database"));
    const TDateTime agora = resultado->Campo(QStringLiteral("DATA")).AsDateTime();
    return apenasData ? TDataHora::ApenasData(agora) : agora;
}

QString TConsultasSistema::TextoVersao(bool comData) const {
    const auto resultado = m_Banco.Query(
        QStringLiteral("SELECT CO_VERSAO_SISTEMA, DT_VERSAO_SISTEMA FROM SFGTBT22_PARAMETRO_SISTEMA "
                       "ORDER BY DT_VERSAO_SISTEMA DESC"));
    if (resultado->Vazio())
        return QString();
    QString texto =
        resultado->Campo(QStringLiteral("CO_VERSAO_SISTEMA")).AsString().trimmed() + QStringLiteral(" ");
    if (comData)
        texto += QStringLiteral(" - ") +
                 TConversao::TextoData(resultado->Campo(QStringLiteral("DT_VERSAO_SISTEMA")).AsDateTime());
    return texto;
}

QString TConsultasSistema::IdentificadorArquivo(const QString& texto) const {
    return MontarIdentificador(TDataHora::ParaDataHora(DataHoraServidor(false)), texto);
}

QString TConsultasSistema::MontarIdentificador(const QDateTime& momento, const QString& texto) {
    if (!momento.isValid())
        return QString();
    QStringEncoder codificador("windows-1252");
    const QByteArray bytes = codificador.encode(texto);
    quint32 soma = 0;
    for (const char byte : bytes)
        soma = (soma + static_cast<unsigned char>(byte)) % 65536u;
    // The C locale writes the 17 time characters the same on every machine; 17 + 13 gives the 30
    // digits.
    return QLocale::c().toString(momento, QStringLiteral("yyyyMMddHHmmsszzz")) +
           QStringLiteral("%1").arg(soma, 13, 10, QLatin1Char('0'));
}
