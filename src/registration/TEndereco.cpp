/*
 * Holds an establishment's address text fields and validates each one, setting a short message
 * number on failure instead of raising. Street, district and city share one text rule through
 * ValidarTexto, which always writes the normalized value back. CEP is checked by its digits alone,
 * and UF against the federation table.
 */
#include "TEndereco.h"

#include "TValidacao.h"

#include <exception>

namespace {

bool EhDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool EhLetra(QChar c) {
    return c >= u'A' && c <= u'Z';
}

} // namespace

TEndereco::TEndereco(TDBUtils* banco) : TNegocio(banco) {
    // Starts every field empty; the qualified name makes plain that this class's own version runs.
    TEndereco::Limpar();
}

TEndereco::~TEndereco() = default;

void TEndereco::Limpar() {
    m_Logradouro.clear();
    m_Bairro.clear();
    m_Localidade.clear();
    m_CEP.clear();
    m_UF.clear();
}

void TEndereco::LiberarAgregados() {}

bool TEndereco::RegraTextoEndereco(QString& valor) {
    valor = TValidacao::Maiusculas(valor);
    // The blank test comes before trimming, so " RUA A" fails even though trimming would remove
    // the blank; an empty value also fails.
    if (valor.isEmpty() || valor[0] == u' ')
        return false;
    valor = TValidacao::SemBrancosNasPontas(valor);
    if (valor.contains(QStringLiteral("  ")))
        return false;
    int seguidos = 0;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor[i];
        if (c != u' ' && !EhDigito(c) && !EhLetra(c))
            return false;
        // Counts the run length of the current character: "AAA" reaches 3 at its third letter and
        // fails, while "111" passes because digits may repeat.
        seguidos = (i > 0 && c == valor[i - 1]) ? seguidos + 1 : 1;
        if (seguidos >= 3 && !EhDigito(c))
            return false;
    }
    return true;
}

bool TEndereco::ValidarTexto(QString& campo, const QString& codigo) {
    QString valor = campo;
    const bool valido = RegraTextoEndereco(valor);
    // The upper-cased value, trimmed when the rule got that far, is stored even when the rule
    // fails.
    campo = valor;
    if (!valido)
        DefinirCodigoErro(codigo);
    return valido;
}

bool TEndereco::ValidarLogradouro() {
    return ValidarTexto(m_Logradouro, QStringLiteral("96"));
}

bool TEndereco::ValidarBairro() {
    return ValidarTexto(m_Bairro, QStringLiteral("95"));
}

bool TEndereco::ValidarLocalidade() {
    return ValidarTexto(m_Localidade, QStringLiteral("94"));
}

bool TEndereco::ValidarCEP() {
    const QString& cep = m_CEP;
    bool valido = !cep.isEmpty() && cep.size() >= 8;
    if (valido)
        for (const QChar c : cep)
            if (!EhDigito(c))
                valido = false;
    if (valido && (cep == u"20000000" || cep == u"30000000" || cep == u"70000000" || cep == u"80000000"))
        valido = false;
    if (valido) {
        bool todosIguais = true;
        for (const QChar c : cep)
            if (c != cep[0])
                todosIguais = false;
        if (todosIguais)
            valido = false;
    }
    // The first five digits as a number: "00999999" gives 999 and fails, while "01001000" gives
    // 1001 and passes.
    if (valido && cep.left(5).toInt() < 1000)
        valido = false;
    if (!valido)
        DefinirCodigoErro(QStringLiteral("101"));
    return valido;
}

bool TEndereco::ValidarUF() {
    if (m_UF.isEmpty()) {
        DefinirCodigoErro(QStringLiteral("132"));
        return false;
    }
    bool existe = false;
    try {
        existe = !Banco()
                      .Query(QStringLiteral("SELECT SG_UF FROM SFGTBT08_UNIDADE_FEDERACAO WHERE SG_UF = ?"),
                             {m_UF})
                      ->Vazio();
    } catch (const std::exception&) {
        // A failed lookup is treated as an unknown state, so it yields 133 rather than a database
        // message.
        existe = false;
    }
    if (!existe)
        DefinirCodigoErro(QStringLiteral("133"));
    return existe;
}
