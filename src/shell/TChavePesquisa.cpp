/*
 * Each builder tries its fields in a fixed order and returns at the first one that Preenchido
 * accepts, so later fields are ignored once an earlier one holds text. All three answer the empty
 * text when no field does.
 */
#include "TChavePesquisa.h"

namespace {
// Text made only of whitespace counts as empty.
bool Preenchido(const QString& texto) {
    return !texto.trimmed().isEmpty();
}
} // namespace

QString TChavePesquisa::Empresa(const QString& inscricao, const QString& razaoSocial, const QString& pis) {
    if (Preenchido(inscricao))
        return QStringLiteral("INSCRICAO-") + inscricao.trimmed();
    if (Preenchido(razaoSocial))
        return QStringLiteral("RAZAO-") + razaoSocial.trimmed().toUpper();
    if (Preenchido(pis))
        return QStringLiteral("PIS/PASEP-") + pis.trimmed();
    return QString();
}

QString TChavePesquisa::Trabalhador(const QString& pis, const QString& nome) {
    if (Preenchido(pis))
        return QStringLiteral("PIS/PASEP-") + pis.trimmed();
    if (Preenchido(nome))
        return QStringLiteral("NOME-") + nome.trimmed().toUpper();
    return QString();
}

QString TChavePesquisa::Protocolo(const QString& protocolo, const QString& inscricao, const QString& pis) {
    // The protocol is appended untrimmed, exactly as typed, once ProtocoloVazio finds a character
    // other than the mask's.
    if (!ProtocoloVazio(protocolo))
        return QStringLiteral("PROTOCOLO-") + protocolo;
    if (Preenchido(inscricao))
        return QStringLiteral("INSCRICAO-") + inscricao.trimmed();
    if (Preenchido(pis))
        return QStringLiteral("PIS/PASEP-") + pis.trimmed();
    return QString();
}

bool TChavePesquisa::ProtocoloVazio(const QString& protocolo) {
    // An empty text contains no other character, so it counts as untouched. "..._ " answers true
    // and "12.3" answers false.
    for (const QChar c : protocolo)
        if (c != QLatin1Char('.') && c != QLatin1Char(' ') && c != QLatin1Char('_'))
            return false;
    return true;
}
