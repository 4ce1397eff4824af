/*
 * Reads and writes rows of SFGTBG05_ALTERACAO_CADASTRAL through the TNegocio base. The constructor
 * sets the SELECT and FROM texts, and CarregarRegistro copies each column into a field. The writes
 * build their conditions from the bond key that Chave assembles from those fields. Database
 * failures are caught as EBancoDados and turned into code 0144 and false. ResolverAlteracao runs
 * its steps inside one transaction scope.
 */
#include "TAlteracaoCadastral.h"

#include "EBancoDados.h"
#include "TEscopoTransacao.h"
#include "TTrabalhador.h"

namespace {

// Blank or all-space text becomes NULL; otherwise the trimmed text is taken as a 64-bit number, so
// " 12 " gives 12.
TValor NumeroOuNulo(const QString& texto) {
    return texto.trimmed().isEmpty() ? TValor::Nulo() : TValor(texto.trimmed().toLongLong());
}

} // namespace

TAlteracaoCadastral::TAlteracaoCadastral(TDBUtils* banco) : TNegocio(banco) {
    DefinirTextoSelect(QStringLiteral(
        "SELECT IC_CONFIRMACAO, NU_PIS, DE_CONTEUDO_ANTERIOR, NU_INSCRICAO, NU_TIPO_ALTERACAO, NU_CATEGORIA, "
        "NU_TIPO_INSO_EMPRA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA_ALT_CDSTL, "
        "NU_EMPRESA_TAVRA_ALT_CADASTRAL"));
    DefinirTextoFrom(QStringLiteral(" FROM SFGTBG05_ALTERACAO_CADASTRAL"));
}

TAlteracaoCadastral::~TAlteracaoCadastral() = default;

void TAlteracaoCadastral::Limpar() {
    m_Confirmacao.clear();
    m_PIS.clear();
    m_ConteudoAnterior.clear();
    m_Inscricao.clear();
    m_TipoAlteracao.clear();
    m_Categoria.clear();
    m_TipoInscricao.clear();
    m_DataAdmissao = NullDate;
    m_NumeroEmpregadoBanco.clear();
    m_NumeroEmpresaBanco.clear();
}

void TAlteracaoCadastral::LiberarAgregados() {
    m_Trabalhador.reset();
}

void TAlteracaoCadastral::CarregarRegistro() {
    // The base loads its own part first; then each column is read as text, except the admission
    // date, which is read as a date.
    TNegocio::CarregarRegistro();
    m_Confirmacao = Campo("IC_CONFIRMACAO").AsString();
    m_PIS = Campo("NU_PIS").AsString();
    m_ConteudoAnterior = Campo("DE_CONTEUDO_ANTERIOR").AsString();
    m_Inscricao = Campo("NU_INSCRICAO").AsString();
    m_TipoAlteracao = Campo("NU_TIPO_ALTERACAO").AsString();
    m_Categoria = Campo("NU_CATEGORIA").AsString();
    m_TipoInscricao = Campo("NU_TIPO_INSO_EMPRA").AsString();
    m_DataAdmissao = Campo("DT_ADMISSAO_VINCULO").AsDateTime();
    m_NumeroEmpregadoBanco = Campo("NU_EMPREGADO_TAVRA_ALT_CDSTL").AsString();
    m_NumeroEmpresaBanco = Campo("NU_EMPRESA_TAVRA_ALT_CADASTRAL").AsString();
}

TTrabalhador& TAlteracaoCadastral::Trabalhador() {
    // Created once and kept until LiberarAgregados. It is filled by PIS only when aggregates are
    // to be loaded and a PIS is set; otherwise it stays an unfilled worker.
    if (!m_Trabalhador) {
        m_Trabalhador = std::make_unique<TTrabalhador>(&Banco());
        if (CarregarAgregados() && !m_PIS.isEmpty())
            m_Trabalhador->ConsultarPorPIS(m_PIS.toLongLong());
    }
    return *m_Trabalhador;
}

TChaveVinculo TAlteracaoCadastral::Chave() const {
    // Empty or non-numeric fields convert to 0 in the key.
    return {m_TipoInscricao.toInt(), m_Inscricao.toLongLong(), m_PIS.toLongLong(), m_Categoria.toInt(),
            m_DataAdmissao};
}

// Only EBancoDados is caught, becoming 0144 and false.
bool TAlteracaoCadastral::Executar(const QString& sql, const TParametros& parametros) {
    try {
        Banco().Execute(sql, parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TAlteracaoCadastral::Incluir() {
    // The order matches the column list: the five key values, then type, previous content,
    // confirmation, company number (NULL when blank) and worker number.
    TParametros parametros = Chave().Parametros();
    parametros.insert(parametros.end(),
                      {m_TipoAlteracao.toInt(), m_ConteudoAnterior, m_Confirmacao,
                       NumeroOuNulo(m_NumeroEmpresaBanco), m_NumeroEmpregadoBanco.toLongLong()});
    return Executar(
        "INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, DE_CONTEUDO_ANTERIOR, IC_CONFIRMACAO, "
        "NU_EMPRESA_TAVRA_ALT_CADASTRAL, NU_EMPREGADO_TAVRA_ALT_CDSTL) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        parametros);
}

bool TAlteracaoCadastral::Alterar() {
    // The four SET values come first, then the key, the type and the bank worker number, in the
    // order of the placeholders.
    TParametros parametros = {m_ConteudoAnterior, m_Confirmacao, NumeroOuNulo(m_NumeroEmpresaBanco),
                              m_NumeroEmpregadoBanco.toLongLong()};
    const TParametros chave = Chave().Parametros();
    parametros.insert(parametros.end(), chave.begin(), chave.end());
    parametros.insert(parametros.end(), {m_TipoAlteracao.toInt(), m_NumeroEmpregadoBanco.toLongLong()});
    return Executar("UPDATE SFGTBG05_ALTERACAO_CADASTRAL SET DE_CONTEUDO_ANTERIOR = ?, IC_CONFIRMACAO = ?, "
                    "NU_EMPRESA_TAVRA_ALT_CADASTRAL = ?, NU_EMPREGADO_TAVRA_ALT_CDSTL = ? WHERE " +
                        TChaveVinculo::Condicao() +
                        " AND NU_TIPO_ALTERACAO = ? AND NU_EMPREGADO_TAVRA_ALT_CDSTL = ?",
                    parametros);
}

bool TAlteracaoCadastral::Excluir(bool todos) {
    if (todos)
        return Executar(QStringLiteral("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL"), {});
    QString condicao = QStringLiteral("NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?");
    TParametros parametros = {m_TipoInscricao.toInt(), m_Inscricao.toLongLong()};
    // Company type and inscription narrow every partial delete. Each further filter is added only
    // when set, so a zero PIS, category or type widens the delete; for example, PIS 0 with
    // category 101 deletes the company's category-101 rows for any PIS.
    if (m_PIS.toLongLong() > 0) {
        condicao += QStringLiteral(" AND NU_PIS = ?");
        parametros.emplace_back(m_PIS.toLongLong());
    }
    if (m_Categoria.toInt() > 0) {
        condicao += QStringLiteral(" AND NU_CATEGORIA = ?");
        parametros.emplace_back(m_Categoria.toInt());
    }
    if (TDataHora::EhData(m_DataAdmissao)) {
        condicao += QStringLiteral(" AND DT_ADMISSAO_VINCULO = ?");
        parametros.push_back(TValor::Data(m_DataAdmissao));
    }
    if (m_TipoAlteracao.toInt() > 0) {
        condicao += QStringLiteral(" AND NU_TIPO_ALTERACAO = ?");
        parametros.emplace_back(m_TipoAlteracao.toInt());
    }
    return Executar("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE " + condicao, parametros);
}

bool TAlteracaoCadastral::NomeConfere(const QString& nome, qint64 pis) {
    try {
        // Both sides are uppercased, so only differences of case are ignored.
        const auto linhas = Banco().Query(
            "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ? AND UPPER(NO_EMPREGADO) = UPPER(?)",
            {pis, nome});
        return linhas->Valor(0).AsInt64() > 0;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TAlteracaoCadastral::AlteracaoExiste() {
    TParametros parametros = Chave().Parametros();
    parametros.emplace_back(kNomeDivergente);
    QString condicao;
    // The bank worker number narrows the check only when it is positive.
    if (m_NumeroEmpregadoBanco.toLongLong() > 0) {
        condicao = QStringLiteral(" AND NU_EMPREGADO_TAVRA_ALT_CDSTL = ?");
        parametros.emplace_back(m_NumeroEmpregadoBanco.toLongLong());
    }
    try {
        const auto linhas =
            Banco().Query("SELECT COUNT(*) FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE " +
                              TChaveVinculo::Condicao() + " AND NU_TIPO_ALTERACAO = ?" + condicao,
                          parametros);
        return linhas->Valor(0).AsInt64() > 0;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TAlteracaoCadastral::ResolverAlteracao(int tipo, int categoria, const QString& resposta,
                                            const QString& nome, TDateTime admissao, qint64 pis,
                                            qint64 inscricao) {
    // Clears any earlier code, so a success leaves none.
    DefinirCodigoErro(QString());
    const TChaveVinculo chave{tipo, inscricao, pis, categoria, admissao};
    try {
        // Every statement below runs inside this scope and is confirmed only at Confirmar; a
        // return or exception before it skips the confirmation.
        TEscopoTransacao escopo(Banco());
        if (resposta == QLatin1String("N")) {
            TTrabalhador trabalhador(&Banco());
            trabalhador.DefinirNome(nome);
            // An invalid name stops here, before any write, with the worker's own error code.
            if (!trabalhador.ValidarNome()) {
                DefinirCodigoErro(trabalhador.CodigoErro());
                return false;
            }
            Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NO_EMPREGADO = ? WHERE NU_PIS = ?",
                            {trabalhador.Nome(), pis});
            // All of the bond's changes are deleted, whatever their confirmation.
            Banco().Execute("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE " + TChaveVinculo::Condicao(),
                            chave.Parametros());
        } else {
            TParametros parametros = chave.Parametros();
            parametros.emplace_back(nome);
            // Looks up the bank's account of the bond that holds exactly this name.
            const auto contas =
                Banco().Query("SELECT NU_EMPREGADO_TAVRA FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE " +
                                  TChaveVinculo::Condicao() + " AND NO_EMPREGADO = ?",
                              parametros);
            // Only the first account found is confirmed, matched by its bank worker number.
            if (!contas->Vazio()) {
                TParametros confirmacao = chave.Parametros();
                confirmacao.emplace_back(contas->Valor(0).AsInt64());
                Banco().Execute("UPDATE SFGTBG05_ALTERACAO_CADASTRAL SET IC_CONFIRMACAO = 'S' WHERE " +
                                    TChaveVinculo::Condicao() + " AND NU_EMPREGADO_TAVRA_ALT_CDSTL = ?",
                                confirmacao);
            }
            // Runs whether or not an account was found: every change of the bond still at "N" is
            // deleted, so only confirmed ones remain.
            Banco().Execute("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE " + TChaveVinculo::Condicao() +
                                " AND IC_CONFIRMACAO = 'N'",
                            chave.Parametros());
        }
        escopo.Confirmar();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}
