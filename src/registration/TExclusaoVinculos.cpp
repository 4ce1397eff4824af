/*
 * Deletes employment bonds together with their dependent rows, child tables first, inside a
 * TEscopoTransacao, then removes workers that no bond refers to any more. Each delete method takes
 * its access object from Banco, which falls back to the process-wide TIbxUtils instance.
 */
#include "TExclusaoVinculos.h"

#include "TEscopoTransacao.h"
#include "TIbxUtils.h"

#include <QStringList>

namespace {

// The tables that hang on a bond, children first; the bond table comes last.
const QStringList& TabelasDoVinculo() {
    static const QStringList tabelas = {
        QStringLiteral("SFGTBG10_CONTA_EMPREGADO_FGTS"), QStringLiteral("SFGTBG07_COMPLEMENTO_SALDO"),
        QStringLiteral("SFGTBG06_INFORMACAO_RESCISAO"),  QStringLiteral("SFGTBG05_ALTERACAO_CADASTRAL"),
        QStringLiteral("SFGTBG04_VINCULO_EMPREGATICIO"),
    };
    return tabelas;
}

// Correlated on the outer SFGTBG03_EMPREGADO row, so it only works appended to a delete on that
// table.
const QString kSemVinculo = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM SFGTBG04_VINCULO_EMPREGATICIO V WHERE V.NU_PIS = SFGTBG03_EMPREGADO.NU_PIS)");

} // namespace

TExclusaoVinculos::TExclusaoVinculos(TDBUtils* banco) : m_Banco(banco) {}

TDBUtils& TExclusaoVinculos::Banco() const {
    if (m_Banco != nullptr)
        return *m_Banco;
    return TIbxUtils::Instancia();
}

void TExclusaoVinculos::ExcluirVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria,
                                       TDateTime admissao) {
    TDBUtils& banco = Banco();
    TEscopoTransacao transacao(banco);
    const TParametros chave = {tipo, inscricao, pis, categoria, TValor::Data(admissao)};
    // Every table carries the full bond key, and the children are deleted before SFGTBG04 so no
    // dependent row outlives its bond.
    for (const QString& tabela : TabelasDoVinculo())
        banco.Execute(
            QStringLiteral("DELETE FROM %1 WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? AND NU_PIS = ? "
                           "AND NU_CATEGORIA = ? AND DT_ADMISSAO_VINCULO = ?")
                .arg(tabela),
            chave);
    banco.Execute(QStringLiteral("DELETE FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ? AND ") + kSemVinculo,
                  {pis});
    // Commits only when every delete succeeded; an exception skips this call and leaves the scope
    // uncommitted.
    transacao.Confirmar();
}

void TExclusaoVinculos::ExcluirPorEmpresa(int tipo, qint64 inscricao) {
    TDBUtils& banco = Banco();
    TEscopoTransacao transacao(banco);
    for (const QString& tabela : TabelasDoVinculo())
        banco.Execute(
            QStringLiteral("DELETE FROM %1 WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?").arg(tabela),
            {tipo, inscricao});
    // Not limited to this company's workers: any worker without a bond is removed.
    banco.Execute(QStringLiteral("DELETE FROM SFGTBG03_EMPREGADO WHERE ") + kSemVinculo);
    transacao.Confirmar();
}

void TExclusaoVinculos::ExcluirTrabalhadoresSemVinculo() {
    // Runs without a transaction scope of its own.
    Banco().Execute(QStringLiteral("DELETE FROM SFGTBG03_EMPREGADO WHERE ") + kSemVinculo);
}
