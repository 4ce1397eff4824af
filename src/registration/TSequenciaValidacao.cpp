/*
 * Holds an ordered list of checks, each pairing a field name, a rule and a function that gives its
 * message number. Executar and Primeira walk the list in order and stop at the first rule that
 * fails. The number function is called only at that point, after the rule has run and set its
 * number.
 */
#include "TSequenciaValidacao.h"

#include "TApresentadorMensagem.h"
#include "TUtilitarios.h"

void TSequenciaValidacao::Adicionar(const QString& campo, std::function<bool()> valida,
                                    std::function<QString()> codigo) {
    m_Verificacoes.push_back({campo, std::move(valida), std::move(codigo)});
}

void TSequenciaValidacao::Anexar(const TSequenciaValidacao& outra) {
    m_Verificacoes.insert(m_Verificacoes.end(), outra.m_Verificacoes.begin(), outra.m_Verificacoes.end());
}

QString TSequenciaValidacao::QuatroDigitos(const QString& numero) {
    bool ok = false;
    // Non-numeric text is returned unchanged. The width is a minimum, so "12345" keeps its five
    // digits.
    const int valor = numero.trimmed().toInt(&ok);
    if (!ok)
        return numero;
    return QStringLiteral("%1").arg(valor, 4, 10, QLatin1Char('0'));
}

QString TSequenciaValidacao::Primeira(QString& codigo) const {
    // The code is cleared first, so it is empty when every check passes.
    codigo.clear();
    for (const Verificacao& verificacao : m_Verificacoes) {
        if (!verificacao.valida()) {
            codigo = verificacao.codigo();
            return verificacao.campo;
        }
    }
    return QString();
}

QString TSequenciaValidacao::Executar(const QString& prefixo, TUtilitarios& utilitarios) const {
    for (const Verificacao& verificacao : m_Verificacoes) {
        if (verificacao.valida())
            continue;
        utilitarios.ExibirMensagem(prefixo + QuatroDigitos(verificacao.codigo()), 1, 0, QString(), 0,
                                   TBotaoMensagem::OK);
        return verificacao.campo;
    }
    return QString();
}
