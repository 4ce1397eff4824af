/*
 * Builds the bond key's SQL condition, its bound values in the same order, a completeness test,
 * and the key read from a result row.
 */
#include "TChaveVinculo.h"

QString TChaveVinculo::Condicao(const QString& prefixo) {
    // The same prefix fills each %1. For example, "C." yields "C.NU_TIPO_INSO_EMPRA = ? AND
    // C.NU_INSCRICAO = ? ...", and an empty prefix leaves bare column names.
    return QStringLiteral("%1NU_TIPO_INSO_EMPRA = ? AND %1NU_INSCRICAO = ? AND %1NU_PIS = ? AND "
                          "%1NU_CATEGORIA = ? AND %1DT_ADMISSAO_VINCULO = ?")
        .arg(prefixo);
}

TParametros TChaveVinculo::Parametros() const {
    return {tipoInscricao, inscricao, pis, categoria, TValor::Data(admissao)};
}

bool TChaveVinculo::Completa() const {
    return tipoInscricao > 0 && inscricao > 0 && pis > 0 && categoria > 0 && admissao > 0;
}

TChaveVinculo TChaveVinculo::DaLinha(const TResultado& linha) {
    TChaveVinculo chave;
    chave.tipoInscricao = linha.Campo(QStringLiteral("NU_TIPO_INSO_EMPRA")).AsInteger();
    chave.inscricao = linha.Campo(QStringLiteral("NU_INSCRICAO")).AsInt64();
    chave.pis = linha.Campo(QStringLiteral("NU_PIS")).AsInt64();
    chave.categoria = linha.Campo(QStringLiteral("NU_CATEGORIA")).AsInteger();
    chave.admissao = linha.Campo(QStringLiteral("DT_ADMISSAO_VINCULO")).AsDateTime();
    return chave;
}
