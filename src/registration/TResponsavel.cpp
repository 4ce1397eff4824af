/*
 * Keeps the installation's single responsible party in SFGTBG02_EMPRESA and the collection opening
 * row in SFGTBG01 in step. ConsultarResponsavel loads the row in state "R" or "A" through the base
 * class's query and record loading. Incluir inserts a new "R" row only when no such row exists.
 * AlterarResponsavel moves the role between keys inside one transaction, rewrites the row, and
 * copies the stored key and state back into the navigation tree. GravarAbertura writes the payment
 * date and key into the opening row. Database failures set 0144; Incluir rethrows, and
 * AlterarResponsavel catches that and answers false.
 */
#include "TResponsavel.h"

#include "TArvore.h"
#include "TEndereco.h"
#include "TEscopoTransacao.h"
#include "TValidacao.h"

#include <exception>

namespace {

// A number held as text for a numeric column: NULL when blank; digits as a number; anything
// else as given (the engine refuses it).
TValor NumeroDeTexto(const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return TValor::Nulo();
    bool ok = false;
    // The text is trimmed before conversion: " 061 " becomes 61 and loses its leading zero, while
    // "70040-010" fails conversion and is passed on as text.
    const qint64 numero = limpo.toLongLong(&ok);
    return ok ? TValor(numero) : TValor(limpo);
}

} // namespace

TResponsavel::TResponsavel(TDBUtils* banco, TArvore* arvore) : TEstabelecimento(banco), m_Arvore(arvore) {
    // The explicit call runs this class's reset, which also resets the base fields, so a new
    // object starts with a NullDate payment date.
    TResponsavel::Limpar();
}

TResponsavel::~TResponsavel() = default;

TArvore& TResponsavel::Arvore() const {
    // Without a tree given at construction, every call goes to the process-wide instance.
    return m_Arvore != nullptr ? *m_Arvore : TArvore::Instancia();
}

void TResponsavel::Limpar() {
    TEstabelecimento::Limpar();
    m_DataPagamento = NullDate;
}

void TResponsavel::CarregarRegistro() {
    TEstabelecimento::CarregarRegistro();
    DefinirContato(Campo(QStringLiteral("NO_CONTATO")).AsString());
    DefinirEmail(Campo(QStringLiteral("CO_ENDERECO_VIRTUAL_CONTATO")).AsString());
}

bool TResponsavel::ConsultarResponsavel() {
    try {
        Consultar(TextoSelect() + u' ' + TextoFrom() +
                  QStringLiteral(" WHERE IC_ESTADO_EMPRESA IN ('R', 'A')"));
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // The answer is true whenever the query ran, whether or not a row came back.
    CarregarPrimeiro();
    return true;
}

// Every check runs and each failure overwrites erro. A name that fails SoLetras and also holds two
// blanks in a row ends with 0177, not 0097.
bool TResponsavel::ValidarContato() {
    QString erro;
    if (!TValidacao::RegraNome(Contato()))
        erro = QStringLiteral("0097");
    if (!TValidacao::SoLetras(Contato()))
        erro = QStringLiteral("0097");
    // The letter rules run on the untrimmed name; the repetition checks below run on the trimmed
    // name that is stored back.
    DefinirContato(TValidacao::SemBrancosNasPontas(Contato()));
    if (!SemTriplaLetraOuEspaco(Contato()))
        erro = QStringLiteral("0177");
    if (Contato().contains(QStringLiteral("  ")))
        erro = QStringLiteral("0177");
    if (erro.isEmpty())
        return true;
    DefinirCodigoErro(erro);
    return false;
}

bool TResponsavel::Incluir() {
    TEndereco& endereco = Endereco();
    try {
        // A row already in "R" or "A" blocks the insert. This keeps a single responsible party.
        if (!Banco()
                 .Query(QStringLiteral("SELECT FIRST 1 NU_INSCRICAO FROM SFGTBG02_EMPRESA "
                                       "WHERE IC_ESTADO_EMPRESA IN ('R', 'A')"))
                 ->Vazio()) {
            DefinirCodigoErro(QStringLiteral("0490"));
            return false;
        }
        // The CEP, DDD and phone go through NumeroDeTexto, so blank values are written as NULL.
        // The state is always the literal 'R'.
        Banco().Execute(
            QStringLiteral(
                "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, SG_UF, NO_RAZAO_SOCIAL, "
                "DE_LOGRADOURO, NO_BAIRRO, NU_CEP, NO_LOCALIDADE, NU_DDD, NU_TELEFONE, NO_CONTATO, "
                "CO_ENDERECO_VIRTUAL_CONTATO, IC_ESTADO_EMPRESA) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'R')"),
            {TipoInscricao(), InscricaoNumero(), endereco.UF(), RazaoSocial(), endereco.Logradouro(),
             endereco.Bairro(), NumeroDeTexto(endereco.CEP()), endereco.Localidade(), NumeroDeTexto(DDD()),
             NumeroDeTexto(Telefone()), Contato(), Email()});
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        // The code is set before rethrowing, so a caller that catches the exception can still read
        // 0144.
        throw;
    }
    return true;
}

void TResponsavel::GravarChaveAbertura() {
    // The UPDATE has no WHERE, so every opening row takes the key. It has no try of its own, so
    // failures reach the caller's handler.
    Banco().Execute(
        QStringLiteral("UPDATE SFGTBG01_ABERTURA_RECOLHIMENTO SET NU_TIPO_INSO_EMPRA = ?, NU_INSCRICAO = ?"),
        {TipoInscricao(), InscricaoNumero()});
}

bool TResponsavel::AlterarResponsavel() {
    const TResponsavelArvore& registro = Arvore().Responsavel();
    // A tree record with type 0 means there is no previous party. The previous key is then (0, 0)
    // and the previous state is empty.
    const bool temAnterior = registro.tipo != 0;
    const int tipoAnterior = temAnterior ? registro.tipo : 0;
    const qint64 numeroAnterior = temAnterior ? registro.inscricao : 0;
    const QString estadoAnterior = temAnterior ? registro.estado : QString();
    const int tipo = TipoInscricao();
    const qint64 numero = InscricaoNumero();
    const TParametros chaveAnterior = {tipoAnterior, numeroAnterior};
    const TParametros chaveNova = {tipo, numero};
    QString estadoNovo;
    try {
        TEscopoTransacao transacao(Banco());
        // This checks whether the new key already has a company row in any state.
        const bool existe = !Banco()
                                 .Query(QStringLiteral("SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA "
                                                       "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                                        chaveNova)
                                 ->Vazio();
        if (!existe) {
            // The previous party leaves its role first, so that the new row is the only one.
            if (estadoAnterior != u"R")
                Banco().Execute(QStringLiteral("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'E' "
                                               "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? "
                                               "AND IC_ESTADO_EMPRESA = ?"),
                                {tipoAnterior, numeroAnterior, estadoAnterior});
            else
                Banco().Execute(QStringLiteral("DELETE FROM SFGTBG02_EMPRESA WHERE NU_TIPO_INSO_EMPRA = ? "
                                               "AND NU_INSCRICAO = ? AND IC_ESTADO_EMPRESA = 'R'"),
                                chaveAnterior);
            // Incluir answers false with 0490 while an "R" or "A" row remains, and this returns
            // before Confirmar.
            if (!Incluir())
                return false;
            GravarChaveAbertura();
        } else {
            // Only the inscription number is compared, so a key that differs only in type skips
            // the role transfer.
            if (numero != numeroAnterior) {
                GravarChaveAbertura();
                // A previous "A" row drops back to "E", and a previous "R"-only row is deleted.
                if (estadoAnterior != u"R")
                    Banco().Execute(QStringLiteral("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'E' "
                                                   "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? "
                                                   "AND IC_ESTADO_EMPRESA = 'A'"),
                                    chaveAnterior);
                else
                    Banco().Execute(
                        QStringLiteral("DELETE FROM SFGTBG02_EMPRESA WHERE NU_TIPO_INSO_EMPRA = ? "
                                       "AND NU_INSCRICAO = ? AND IC_ESTADO_EMPRESA = 'R'"),
                        chaveAnterior);
                // The target row is promoted only from "E", so a target that is already "R" or "A"
                // keeps its state.
                Banco().Execute(QStringLiteral("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'A' "
                                               "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? "
                                               "AND IC_ESTADO_EMPRESA = 'E'"),
                                chaveNova);
            }
            TEndereco& endereco = Endereco();
            // The row is matched by the new key and the key columns are rewritten with the same
            // values; only the other columns change.
            Banco().Execute(
                QStringLiteral(
                    "UPDATE SFGTBG02_EMPRESA SET NU_TIPO_INSO_EMPRA = ?, NU_INSCRICAO = ?, SG_UF = ?, "
                    "NO_RAZAO_SOCIAL = ?, DE_LOGRADOURO = ?, NO_BAIRRO = ?, NU_CEP = ?, "
                    "NO_LOCALIDADE = ?, NU_DDD = ?, NU_TELEFONE = ?, NO_CONTATO = ?, "
                    "CO_ENDERECO_VIRTUAL_CONTATO = ? WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                {tipo, numero, endereco.UF(), RazaoSocial(), endereco.Logradouro(), endereco.Bairro(),
                 NumeroDeTexto(endereco.CEP()), endereco.Localidade(), NumeroDeTexto(DDD()),
                 NumeroDeTexto(Telefone()), Contato(), Email(), tipo, numero});
        }
        // The state is read back after the writes, so the tree gets what is stored. For example,
        // an "E" row promoted above is read as "A".
        auto estado = Banco().Query(QStringLiteral("SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA "
                                                   "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                                    chaveNova);
        estadoNovo = estado->Campo(QStringLiteral("IC_ESTADO_EMPRESA")).AsString().trimmed();
        transacao.Confirmar();
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // The object's state and the tree are updated only after the transaction was confirmed.
    DefinirEstado(estadoNovo);
    Arvore().DefinirResponsavel(TResponsavelArvore{tipo, numero, estadoNovo});
    return true;
}

bool TResponsavel::GravarAbertura() {
    try {
        TEscopoTransacao transacao(Banco());
        const TValor data = TValor::Data(m_DataPagamento);
        // This checks whether any opening row exists at all. The update below has no WHERE and
        // rewrites every row.
        const bool vazia =
            Banco().Query(QStringLiteral("SELECT NU_INSCRICAO FROM SFGTBG01_ABERTURA_RECOLHIMENTO"))->Vazio();
        if (vazia)
            Banco().Execute(QStringLiteral("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, "
                                           "NU_INSCRICAO, DT_PAGAMENTO) VALUES (?, ?, ?)"),
                            {TipoInscricao(), InscricaoNumero(), data});
        else
            Banco().Execute(QStringLiteral("UPDATE SFGTBG01_ABERTURA_RECOLHIMENTO SET DT_PAGAMENTO = ?, "
                                           "NU_TIPO_INSO_EMPRA = ?, NU_INSCRICAO = ?"),
                            {data, TipoInscricao(), InscricaoNumero()});
        transacao.Confirmar();
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    return true;
}
