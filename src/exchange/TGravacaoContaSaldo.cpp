/*
 * Stores bank-reported worker accounts through the TContaSaldoTrabalhador and TAlteracaoCadastral
 * business objects, and also reads the bond tables directly through the access object. Each object
 * answers with a flag and an error code; Exigir turns a failed one into an EBancoDados that
 * carries the code. Gravar counts each registration change it inserts in m_Alteracoes.
 */
#include "TGravacaoContaSaldo.h"

#include "EBancoDados.h"
#include "TAlteracaoCadastral.h"
#include "TContaBanco.h"
#include "TContaSaldoTrabalhador.h"
#include "TDBUtils.h"
#include "TTrabalhador.h"

namespace {

// A business object's failure, raised as the database's.
void Exigir(bool feito, const QString& codigo) {
    // The business object's code goes into the message, and the database error number is 0.
    if (!feito)
        throw EBancoDados(QStringLiteral("Falha ao gravar a conta do trabalhador (%1).").arg(codigo), 0);
}

} // namespace

TGravacaoContaSaldo::TGravacaoContaSaldo(TDBUtils& banco) : m_Banco(banco) {}

bool TGravacaoContaSaldo::EstadoVinculo(const TChaveVinculo& chave, int& estado) {
    const auto linhas = m_Banco.Query(
        QStringLiteral("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE ") +
            TChaveVinculo::Condicao(),
        chave.Parametros());
    // When the bond has no row, `estado` is left as the caller passed it.
    if (linhas->Vazio())
        return false;
    estado = linhas->Valor(0).AsInteger();
    return true;
}

void TGravacaoContaSaldo::ExcluirContas(const TChaveVinculo& chave, bool pouparEnviados) {
    TContaSaldoTrabalhador contas(&m_Banco);
    contas.DefinirChave(chave);
    Exigir(contas.Excluir(true, false, pouparEnviados), contas.CodigoErro());
}

void TGravacaoContaSaldo::Gravar(const TContaBanco& conta) {
    const auto vinculo = m_Banco.Query(
        QStringLiteral("SELECT V.CO_MOVIMENTACAO, COALESCE(R.VR_DISSIDIO, 0) FROM SFGTBG04_VINCULO_EMPREGATICIO V "
                       "LEFT JOIN SFGTBG06_INFORMACAO_RESCISAO R ON R.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA "
                       "AND R.NU_INSCRICAO = V.NU_INSCRICAO AND R.NU_PIS = V.NU_PIS AND R.NU_CATEGORIA = "
                       "V.NU_CATEGORIA AND R.DT_ADMISSAO_VINCULO = V.DT_ADMISSAO_VINCULO WHERE ") +
            TChaveVinculo::Condicao(QStringLiteral("V.")),
        conta.chave.Parametros());
    // With no bond row the account never counts as its own balance, so Incluir gets true. The
    // movement code is trimmed and uppercased first. Example: category 1, code "i3 " and no
    // rescission row gives saldoProprio true, so Incluir(false).
    const bool saldoProprio =
        !vinculo->Vazio() && (conta.chave.categoria == 5 ||
                              vinculo->Valor(0).AsString().trimmed().toUpper() == QLatin1String("I3") ||
                              vinculo->Valor(1).AsFloat() > 0);
    TContaSaldoTrabalhador linha(&m_Banco);
    conta.Preencher(linha);
    Exigir(linha.Incluir(!saldoProprio), linha.CodigoErro());

    // Only a PIS in situation 2 can lead to a registration change.
    if (conta.situacaoPIS != 2)
        return;
    TAlteracaoCadastral alteracao(&m_Banco);
    const bool mesmoNome = alteracao.NomeConfere(conta.nome.trimmed(), conta.chave.pis);
    // NomeConfere reports a failure only through the error code, so the code is checked before its
    // answer is used.
    Exigir(alteracao.CodigoErro().isEmpty(), alteracao.CodigoErro());
    if (mesmoNome)
        return;
    alteracao.DefinirTipoInscricao(QString::number(conta.chave.tipoInscricao));
    alteracao.DefinirInscricao(QString::number(conta.chave.inscricao));
    alteracao.DefinirPIS(QString::number(conta.chave.pis));
    alteracao.DefinirCategoria(QString::number(conta.chave.categoria));
    alteracao.DefinirDataAdmissao(conta.chave.admissao);
    alteracao.DefinirNumeroEmpregadoBanco(QString::number(conta.numeroEmpregado));
    alteracao.DefinirNumeroEmpresaBanco(QString::number(conta.numeroEmpresa));
    // The bond's key and the bank's employee and company numbers are set first, so AlteracaoExiste
    // looks for a change already recorded for this exact account.
    const bool existe = alteracao.AlteracaoExiste();
    Exigir(alteracao.CodigoErro().isEmpty(), alteracao.CodigoErro());
    if (existe)
        return;
    const auto registrado =
        m_Banco.Query(QStringLiteral("SELECT NO_EMPREGADO FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?"), {conta.chave.pis});
    alteracao.DefinirTipoAlteracao(QString::number(TAlteracaoCadastral::kNomeDivergente));
    // The previous content is the registered name, trimmed, or empty when SFGTBG03_EMPREGADO has
    // no row for the PIS.
    alteracao.DefinirConteudoAnterior(registrado->Vazio() ? QString() : registrado->Valor(0).AsString().trimmed());
    alteracao.DefinirConfirmacao(QStringLiteral("N"));
    Exigir(alteracao.Incluir(), alteracao.CodigoErro());
    // Reached only after a successful insert, because Exigir throws on failure.
    ++m_Alteracoes;
}
