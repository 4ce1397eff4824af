/*
 * Splits the locate key at its first '-' into a kind and a value, turns the kind into a column and
 * a match rule, then scans the rows from the first and moves the cursor only when a row matches. A
 * key without '-' is all kind with an empty value; "RAZAO-A-B" searches for "A-B".
 */
#include "TLocalizador.h"

#include "ENegocio.h"
#include "TConversao.h"
#include "TResultado.h"
#include "TUtilitarios.h"

namespace {

struct Criterio {
    QString coluna;
    bool exato = false;
};

// The kinds are compared exactly, case included, so "nome" is an unknown kind and raises ENegocio.
Criterio CriterioDoTipo(const QString& tipo) {
    if (tipo == QStringLiteral("INSCRICAO"))
        return {QStringLiteral("NU_INSCRICAO"), true};
    if (tipo == QStringLiteral("RAZAO"))
        return {QStringLiteral("NO_RAZAO_SOCIAL"), false};
    if (tipo == QStringLiteral("NOME"))
        return {QStringLiteral("NO_EMPREGADO"), false};
    if (tipo == QStringLiteral("PIS/PASEP"))
        return {QStringLiteral("NU_PIS"), true};
    throw ENegocio(QStringLiteral("Campo não localizado na Coleção."));
}

} // namespace

bool TLocalizador::Localizar(TResultado& resultado, const QString& chave, const QString& prefixo,
                             TUtilitarios& utilitarios) {
    const qsizetype traco = chave.indexOf(QLatin1Char('-'));
    const QString tipo = traco < 0 ? chave : chave.left(traco);
    const QString valor = traco < 0 ? QString() : chave.mid(traco + 1);
    const Criterio criterio = CriterioDoTipo(tipo);
    // The column is checked before any row is read, so the cast to size_t in the loop never sees
    // -1.
    const int coluna = resultado.IndiceColuna(criterio.coluna);
    if (coluna < 0)
        throw ENegocio(QStringLiteral("Campo não localizado na Coleção."));

    // Both forms of the value are computed once, outside the loop; each row then only reads and
    // upper-cases its own cell.
    const qint64 numero = TConversao::TextoParaInteiro64(valor);
    const QString texto = valor.toUpper();
    for (int linha = 0; linha < resultado.Quantidade(); ++linha) {
        const TValor& celula = resultado.LinhaEm(linha).at(static_cast<size_t>(coluna));
        // The NULL test comes first, so a NULL cell does not match even when the value parses to
        // 0.
        const bool achou = criterio.exato ? !celula.IsNull() && celula.AsInt64() == numero
                                          : celula.AsString().toUpper().contains(texto);
        if (achou) {
            resultado.IrPara(linha);
            return true;
        }
    }
    // Shown only after every row has been tried.
    utilitarios.ExibirMensagem(prefixo + QStringLiteral("0092"), 2, 0, QString(), 0, 4);
    return false;
}
