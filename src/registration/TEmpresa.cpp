/*
 * Reads, validates and writes the companies of SFGTBG02_EMPRESA on top of the establishment base,
 * adding the CNAE, FPAS, name, Simples option and, in balance listings, the summed termination
 * balance to each loaded row. The plain listings all go through ListarCom, which keeps only
 * companies in state E or A and loads the first row. The balance listing builds its own grouped
 * query over the FGTS accounts. Validations set a message number and answer false. Writes run
 * inside a transaction: inserting over a row in state R revives it as A, and deleting removes the
 * company's bonds first, then either drops an E row or turns an A row back into R.
 */
#include "TEmpresa.h"

#include "ENegocio.h"
#include "TArvore.h"
#include "TConversao.h"
#include "TEndereco.h"
#include "TEscopoTransacao.h"
#include "TExclusaoVinculos.h"
#include "TNumeroPesquisa.h"

#include <QRegularExpression>
#include <exception>

namespace {

// Answers true for an empty text, so both callers reject blank text before asking.
bool SoDigitos(const QString& texto) {
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A number held as text for a numeric column: NULL when blank; digits as a number; anything
// else as given (the engine refuses it).
TValor NumeroDeTexto(const QString& texto) {
    // Examples: " 123 " gives the number 123, "" gives NULL, and "12a" (or a number too large for
    // qint64) stays as the text "12a".
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return TValor::Nulo();
    bool ok = false;
    const qint64 numero = limpo.toLongLong(&ok);
    return ok ? TValor(numero) : TValor(limpo);
}

// The columns ListarEmpresasComSaldo may be ordered by, in the order of its select list.
const QStringList& ColunasOrdenaveis() {
    // Entry i becomes ordinal i + 1 in ORDER BY, so inserting or moving an entry changes which
    // column every caller's order names.
    static const QStringList colunas = {
        QStringLiteral("NU_TIPO_INSO_EMPRA"),
        QStringLiteral("NU_INSCRICAO"),
        QStringLiteral("SIMPLES"),
        QStringLiteral("SG_UF"),
        QStringLiteral("NU_IBGE"),
        QStringLiteral("FPAS"),
        QStringLiteral("DE_LOGRADOURO"),
        QStringLiteral("NO_BAIRRO"),
        QStringLiteral("NU_CEP"),
        QStringLiteral("NO_LOCALIDADE"),
        QStringLiteral("NU_DDD"),
        QStringLiteral("NU_TELEFONE"),
        QStringLiteral("IC_ESTADO_EMPRESA"),
        QStringLiteral("NO_CONTATO"),
        QStringLiteral("CO_ENDERECO_VIRTUAL_CONTATO"),
        QStringLiteral("NO_RAZAO_SOCIAL"),
        QStringLiteral("SALDO_EMPRESA"),
    };
    return colunas;
}

// The ORDER BY list of an order text checked against the allowed columns (written as their
// positions in the select list, so no name of the joined table can be confused with them).
// Raises ENegocio for anything that is not a known column with an optional ASC or DESC.
QString OrdemVerificada(const QString& ordem) {
    QStringList partes;
    // Example: "nu_cep desc, SALDO_EMPRESA" becomes "9 DESC, 17". An empty item, as in "a,,b" or a
    // trailing comma, yields no words, so its position is -1 and the whole order is refused.
    for (const QString& item : ordem.split(u',')) {
        const QStringList palavras =
            item.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const qsizetype posicao =
            palavras.isEmpty() ? -1 : ColunasOrdenaveis().indexOf(palavras.first().toUpper());
        const QString direcao = palavras.size() == 2 ? palavras.at(1).toUpper() : QString();
        // Refused cases: an unknown column, more than two words, or a second word other than ASC
        // or DESC. The message quotes the whole order text.
        if (posicao < 0 || palavras.size() > 2 ||
            (palavras.size() == 2 && direcao != u"ASC" && direcao != u"DESC"))
            throw ENegocio(QStringLiteral("Ordem de listagem inválida: %1").arg(ordem));
        partes << (QString::number(posicao + 1) + (direcao.isEmpty() ? QString() : u' ' + direcao));
    }
    return partes.join(QStringLiteral(", "));
}

// Fixed ordering appended to every ListarCom query; callers cannot change it.
const QString kOrdemEmpresas = QStringLiteral(" ORDER BY NO_RAZAO_SOCIAL, NU_TIPO_INSO_EMPRA, NU_INSCRICAO");

} // namespace

TEmpresa::TEmpresa(TDBUtils* banco, TArvore* arvore) : TEstabelecimento(banco), m_Arvore(arvore) {
    // Resets the fields this class adds, after the base constructor has reset its own.
    TEmpresa::Limpar();
}

TEmpresa::~TEmpresa() = default;

TArvore& TEmpresa::Arvore() const {
    // Without a tree given at construction, the shared instance receives the responsible-state
    // updates.
    return m_Arvore != nullptr ? *m_Arvore : TArvore::Instancia();
}

void TEmpresa::Limpar() {
    TEstabelecimento::Limpar();
    m_Simples = 0;
    m_CNAE.clear();
    m_FPAS.clear();
    m_SaldoEmpresa = 0;
}

void TEmpresa::CarregarRegistro() {
    TEstabelecimento::CarregarRegistro();
    const TValor& cnae = Campo(QStringLiteral("NU_IBGE"));
    // The code is padded to seven digits, so 123 is shown as "0000123". A NULL column leaves the
    // text empty, which ValidarCNAE reports as 0019.
    m_CNAE = cnae.IsNull() ? QString() : QStringLiteral("%1").arg(cnae.AsInt64(), 7, 10, QChar(u'0'));
    m_FPAS = Campo(QStringLiteral("FPAS")).AsString();
    DefinirRazaoSocial(Campo(QStringLiteral("NO_RAZAO_SOCIAL")).AsString().trimmed());
    m_Simples = Campo(QStringLiteral("SIMPLES")).AsInteger();
    // Only rows from ListarEmpresasComSaldo carry this column; rows from any other listing show a
    // balance of 0.
    m_SaldoEmpresa =
        PossuiCampo(QStringLiteral("SALDO_EMPRESA")) ? Campo(QStringLiteral("SALDO_EMPRESA")).AsFloat() : 0.0;
}

// ---------------------------------------------------------------------------------------------
// Validations

bool TEmpresa::ValidarCNAE() {
    // Blank text gives 0019. Text with a non-digit, a code missing from the CNAE table, or a
    // failed query all give 0140.
    const QString cnae = m_CNAE.trimmed();
    if (cnae.isEmpty()) {
        DefinirCodigoErro(QStringLiteral("0019"));
        return false;
    }
    bool existe = false;
    if (SoDigitos(cnae)) {
        try {
            existe = !Banco()
                          .Query(QStringLiteral(
                                     "SELECT NU_IBGE FROM SFGTBT03_ATIVIDADE_CNAE_NIVEL_5 WHERE NU_IBGE = ?"),
                                 {cnae.toLongLong()})
                          ->Vazio();
        } catch (const std::exception&) {
            existe = false;
        }
    }
    if (!existe)
        DefinirCodigoErro(QStringLiteral("0140"));
    return existe;
}

// Blank text gives 0070 and non-digits give 0244. Otherwise the later checks overwrite earlier
// codes: an unknown code gives 0244, then 868 with a registration type other than 2 gives 0226,
// then 868 while the company has bonds outside category 6 gives 0432. For example, code 868, type
// 1 and one bond in category 3 end with 0432. Any query failure replaces all of these with 0144.
bool TEmpresa::ValidarFPAS() {
    const QString fpas = m_FPAS.trimmed();
    if (fpas.isEmpty()) {
        DefinirCodigoErro(QStringLiteral("0070"));
        return false;
    }
    if (!SoDigitos(fpas)) {
        DefinirCodigoErro(QStringLiteral("0244"));
        return false;
    }
    const qint64 codigo = fpas.toLongLong();
    QString erro;
    try {
        if (Banco()
                .Query(QStringLiteral("SELECT NU_INSS FROM SFGTBT01_FPAS WHERE NU_INSS = ?"), {codigo})
                ->Vazio())
            erro = QStringLiteral("0244");
        if (codigo == 868 && TipoInscricao() != 2)
            erro = QStringLiteral("0226");
        // A code other than 868 while the company has category-6 bonds fails at once with 0429,
        // skipping the 868-only check below.
        if (codigo != 868 && ContarVinculos(TipoInscricao(), 6, true, InscricaoNumero()) > 0) {
            DefinirCodigoErro(QStringLiteral("0429"));
            return false;
        }
        if (codigo == 868 && ContarVinculos(TipoInscricao(), 6, false, InscricaoNumero()) > 0)
            erro = QStringLiteral("0432");
    } catch (const std::exception&) {
        erro = QStringLiteral("0144");
    }
    if (erro.isEmpty())
        return true;
    DefinirCodigoErro(erro);
    return false;
}

// Later checks overwrite earlier codes. 0123 or 0124 comes from the FPAS, 0213 overrides both when
// the option is missing from the Simples table (or the lookup fails), and 0126 overrides
// everything. For example, FPAS 868 with option 4 on type 2 first sets 0123 and then ends with
// 0126, because the FPAS is not 604.
bool TEmpresa::ValidarSimples() {
    const qint64 fpas = TConversao::TextoParaInteiro64(m_FPAS);
    QString erro;
    if (fpas == 868 && m_Simples != 1)
        erro = QStringLiteral("0123");
    if ((fpas == 582 || fpas == 639) && m_Simples != 1 && m_Simples != 5)
        erro = QStringLiteral("0124");
    bool existe = false;
    try {
        existe = !Banco()
                      .Query(QStringLiteral(
                                 "SELECT NU_SIMPLES FROM SFGTBT02_TIPO_OPCAO_SIMPLES WHERE NU_SIMPLES = ?"),
                             {m_Simples})
                      ->Vazio();
    } catch (const std::exception&) {
        existe = false;
    }
    if (!existe)
        erro = QStringLiteral("0213");
    if (m_Simples == 4 && (fpas != 604 || TipoInscricao() != 2))
        erro = QStringLiteral("0126");
    if (erro.isEmpty())
        return true;
    DefinirCodigoErro(erro);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Queries and listings

bool TEmpresa::ListarCom(const QString& condicao, const TParametros& parametros) {
    // The caller's condition is ANDed after the state filter, and its parameters must follow the
    // order of its placeholders. An empty match still answers true.
    QString sql = QStringLiteral("SELECT ") + ColunasBase(QStringLiteral("E")) +
                  QStringLiteral(" FROM SFGTBG02_EMPRESA E WHERE E.IC_ESTADO_EMPRESA IN ('E', 'A')");
    if (!condicao.isEmpty())
        sql += QStringLiteral(" AND ") + condicao;
    sql += kOrdemEmpresas;
    try {
        Consultar(sql, parametros);
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    CarregarPrimeiro();
    return true;
}

bool TEmpresa::ConsultarEmpresa(int tipo, qint64 numero) {
    return ListarCom(QStringLiteral("E.NU_TIPO_INSO_EMPRA = ? AND E.NU_INSCRICAO = ?"), {tipo, numero});
}

bool TEmpresa::ListarEmpresas() {
    return ListarCom(QString(), {});
}

bool TEmpresa::ListarEmpresasComVinculo() {
    return ListarCom(QStringLiteral("EXISTS (SELECT 1 FROM SFGTBG04_VINCULO_EMPREGATICIO V "
                                    "WHERE V.NU_TIPO_INSO_EMPRA = E.NU_TIPO_INSO_EMPRA "
                                    "AND V.NU_INSCRICAO = E.NU_INSCRICAO)"),
                     {});
}

bool TEmpresa::PesquisarPorNome(const QString& texto) {
    // A text longer than the column is in no name (and would not fit the parameter).
    if (texto.size() > TamanhoRazaoSocial)
        return ListarCom(QStringLiteral("1 = 0"), {});
    // The name matches when the text appears anywhere in it. The text is bound as a parameter, so
    // it cannot change the statement.
    return ListarCom(QStringLiteral("E.NO_RAZAO_SOCIAL LIKE '%' || CAST(? AS VARCHAR(60)) || '%'"), {texto});
}

bool TEmpresa::PesquisarPorInscricao(int tipo, const TNumeroPesquisa& numero) {
    // An invalid number gives an empty listing that still answers true.
    if (!numero.Valido())
        return ListarCom(QStringLiteral("1 = 0"), {});
    return ListarCom(QStringLiteral("E.NU_TIPO_INSO_EMPRA = ? AND (E.NU_INSCRICAO = ? OR "
                                    "E.NU_INSCRICAO BETWEEN ? AND ?)"),
                     {tipo, numero.Numero(), numero.Inicio(), numero.Fim()});
}

bool TEmpresa::ListarEmpresasComSaldo(int tipo, bool todos, const QString& ordem, qint64 numero, qint64 pis) {
    // The order is checked before any SQL is built, so a bad order raises ENegocio before the
    // database is reached. An empty order leaves the row order to the engine.
    const QString ordenacao = ordem.trimmed().isEmpty() ? QString() : OrdemVerificada(ordem);
    QString sql =
        QStringLiteral("SELECT ") + ColunasBase(QStringLiteral("E")) +
        QStringLiteral(", SUM(C.VR_SALDO_RESCISORIO) AS SALDO_EMPRESA FROM SFGTBG02_EMPRESA E "
                       "LEFT JOIN SFGTBG10_CONTA_EMPREGADO_FGTS C "
                       "ON C.NU_TIPO_INSO_EMPRA = E.NU_TIPO_INSO_EMPRA AND C.NU_INSCRICAO = E.NU_INSCRICAO "
                       "WHERE E.IC_ESTADO_EMPRESA IN ('E', 'A') AND C.NU_SITUACAO_CONTA_EMPREGADO <> 3");
    TParametros parametros;
    if (!todos) {
        if (tipo > 0) {
            sql += QStringLiteral(" AND E.NU_TIPO_INSO_EMPRA = ?");
            parametros.push_back(tipo);
        }
        if (numero > 0) {
            sql += QStringLiteral(" AND E.NU_INSCRICAO = ?");
            parametros.push_back(numero);
        }
        if (pis > 0) {
            sql += QStringLiteral(" AND C.NU_PIS = ?");
            parametros.push_back(pis);
        }
    }
    // Every column of the select list outside the SUM must be grouped here, one by one, for the
    // query to be accepted.
    sql += QStringLiteral(" GROUP BY E.NU_TIPO_INSO_EMPRA, E.NU_INSCRICAO, E.NU_SIMPLES, E.SG_UF, E.NU_IBGE, "
                          "E.NU_INSS, E.DE_LOGRADOURO, E.NO_BAIRRO, E.NU_CEP, E.NO_LOCALIDADE, E.NU_DDD, "
                          "E.NU_TELEFONE, E.IC_ESTADO_EMPRESA, E.NO_CONTATO, E.CO_ENDERECO_VIRTUAL_CONTATO, "
                          "E.NO_RAZAO_SOCIAL HAVING SUM(C.VR_SALDO_RESCISORIO) >= 0");
    if (!ordenacao.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordenacao;
    try {
        Consultar(sql, parametros);
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    CarregarPrimeiro();
    return true;
}

// Scans the loaded rows from the first and compares only NU_INSCRICAO, not the registration type,
// so the first row with that number wins. Blank or non-numeric text, or no loaded result, answers
// false without moving the cursor. A miss leaves the cursor past the last row.
bool TEmpresa::LocalizarInscricao(const QString& numero) {
    if (numero.trimmed().isEmpty() || !PossuiResultado())
        return false;
    bool ok = false;
    const qint64 procurado = numero.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    TResultado& resultado = Resultado();
    for (resultado.Primeiro(); !resultado.Fim(); resultado.Proximo()) {
        if (resultado.Campo(QStringLiteral("NU_INSCRICAO")).AsInt64() == procurado) {
            CarregarRegistro();
            return true;
        }
    }
    return false;
}

int TEmpresa::ContarVinculos(int tipo, int categoria, bool mesma, qint64 numero) {
    // The operator is chosen from the flag, never from caller text, so only = or <> reach the SQL.
    // For example, mesma true with category 6 counts the company's category-6 bonds. Query errors
    // are not caught here; they propagate to the caller.
    const QString comparacao = mesma ? QStringLiteral("=") : QStringLiteral("<>");
    auto resultado =
        Banco().Query(QStringLiteral("SELECT COUNT(*) AS CONTA FROM SFGTBG04_VINCULO_EMPREGATICIO "
                                     "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? "
                                     "AND NU_CATEGORIA %1 ?")
                          .arg(comparacao),
                      {tipo, numero, categoria});
    return static_cast<int>(resultado->Campo(QStringLiteral("CONTA")).AsInt64());
}

// ---------------------------------------------------------------------------------------------
// Writing

QString TEmpresa::EstadoDaChave() {
    // Looks the key up in any state, including R. An empty text means no row exists for the key.
    auto resultado = Banco().Query(QStringLiteral("SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA "
                                                  "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                                   {TipoInscricao(), InscricaoNumero()});
    if (resultado->Vazio())
        return QString();
    return resultado->Campo(QStringLiteral("IC_ESTADO_EMPRESA")).AsString().trimmed();
}

// Writes the editable fields by key, with blank numeric texts stored as NULL. The state, contact
// name and e-mail are left as they are. Errors propagate to the caller's handler.
void TEmpresa::AlterarLinha() {
    TEndereco& endereco = Endereco();
    Banco().Execute(
        QStringLiteral("UPDATE SFGTBG02_EMPRESA SET NU_SIMPLES = ?, SG_UF = ?, NU_IBGE = ?, NU_INSS = ?, "
                       "NO_RAZAO_SOCIAL = ?, DE_LOGRADOURO = ?, NO_BAIRRO = ?, NU_CEP = ?, "
                       "NO_LOCALIDADE = ?, NU_DDD = ?, NU_TELEFONE = ? "
                       "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
        {m_Simples, endereco.UF(), NumeroDeTexto(m_CNAE), NumeroDeTexto(m_FPAS), RazaoSocial(),
         endereco.Logradouro(), endereco.Bairro(), NumeroDeTexto(endereco.CEP()), endereco.Localidade(),
         NumeroDeTexto(DDD()), NumeroDeTexto(Telefone()), TipoInscricao(), InscricaoNumero()});
}

bool TEmpresa::Incluir() {
    // Records that a state-R row was reused, so the tree is told only in that case, and only after
    // the commit.
    bool eraResponsavel = false;
    try {
        TEscopoTransacao transacao(Banco());
        const QString estado = EstadoDaChave();
        // A company already in state E or A cannot be inserted again; the answer is 0207.
        if (estado == u"E" || estado == u"A") {
            DefinirCodigoErro(QStringLiteral("0207"));
            return false;
        }
        if (estado == u"R") {
            eraResponsavel = true;
            AlterarLinha();
            Banco().Execute(QStringLiteral("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'A' "
                                           "WHERE IC_ESTADO_EMPRESA = 'R'"));
        } else {
            TEndereco& endereco = Endereco();
            // A new company starts in state E with no contact name, and a blank e-mail is stored
            // as NULL.
            Banco().Execute(
                QStringLiteral(
                    "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_SIMPLES, SG_UF, "
                    "NU_IBGE, NU_INSS, NO_RAZAO_SOCIAL, DE_LOGRADOURO, NO_BAIRRO, NU_CEP, NO_LOCALIDADE, "
                    "NU_DDD, NU_TELEFONE, NO_CONTATO, CO_ENDERECO_VIRTUAL_CONTATO, IC_ESTADO_EMPRESA) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, 'E')"),
                {TipoInscricao(), InscricaoNumero(), m_Simples, endereco.UF(), NumeroDeTexto(m_CNAE),
                 NumeroDeTexto(m_FPAS), RazaoSocial(), endereco.Logradouro(), endereco.Bairro(),
                 NumeroDeTexto(endereco.CEP()), endereco.Localidade(), NumeroDeTexto(DDD()),
                 NumeroDeTexto(Telefone()), Email().trimmed().isEmpty() ? TValor::Nulo() : TValor(Email())});
        }
        transacao.Confirmar();
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    if (eraResponsavel) {
        DefinirEstado(QStringLiteral("A"));
        Arvore().DefinirEstadoResponsavel(QStringLiteral("A"));
    } else {
        DefinirEstado(QStringLiteral("E"));
    }
    return true;
}

// A single UPDATE with no transaction scope of its own.
bool TEmpresa::Alterar() {
    try {
        AlterarLinha();
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    return true;
}

bool TEmpresa::Excluir() {
    QString estado;
    try {
        TEscopoTransacao transacao(Banco());
        // The bonds are removed first, inside the same transaction, so a failure there leaves the
        // company untouched.
        TExclusaoVinculos(&Banco()).ExcluirPorEmpresa(TipoInscricao(), InscricaoNumero());
        estado = EstadoDaChave();
        // A row in state E is removed outright. A row in state A goes back to R with its Simples,
        // CNAE and FPAS cleared. A row in state R, or no row at all, loses only its bonds.
        if (estado == u"E") {
            Banco().Execute(QStringLiteral("DELETE FROM SFGTBG02_EMPRESA WHERE NU_TIPO_INSO_EMPRA = ? "
                                           "AND NU_INSCRICAO = ? AND IC_ESTADO_EMPRESA = 'E'"),
                            {TipoInscricao(), InscricaoNumero()});
        } else if (estado == u"A") {
            Banco().Execute(
                QStringLiteral("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'R', NU_SIMPLES = NULL, "
                               "NU_IBGE = NULL, NU_INSS = NULL WHERE IC_ESTADO_EMPRESA = 'A'"));
        }
        transacao.Confirmar();
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        // Unlike the other writes, a failure rethrows after setting 0144, so callers see the
        // exception rather than false.
        throw;
    }
    // The in-memory state and the tree are updated only after the commit has succeeded.
    if (estado == u"A") {
        DefinirEstado(QStringLiteral("R"));
        Arvore().DefinirEstadoResponsavel(QStringLiteral("R"));
    }
    return true;
}
