/*
 * Records, lists and deletes rows of SFGTBG18_INCONSISTENCIA_ARQUIVO, the inconsistencies found
 * while processing a file. Incluir checks the message number against SFGTBT13_MENSAGEM_SISTEMA,
 * draws a sequence from a generator and writes the fields. RegistrarCadastro fills the fields
 * first and then calls Incluir. Listar reads the rows joined with the message text, filtered by
 * the file number kept in m_FiltroArquivo; the ListarXxx helpers only set that filter. The
 * inserting, deleting and listing methods catch database failures: inserts and deletes answer a
 * status, and listings set 0144.
 */
#include "TInconsistencia.h"

#include "TComando.h"
#include "TConversao.h"
#include "TFormatacao.h"
#include "TIbxUtils.h"
#include "TValidacao.h"

#include <exception>

namespace {

// A number held as text: NULL when blank or not a whole number (the column cannot hold it).
TValor NumeroOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return TValor::Nulo();
    bool ok = false;
    // toLongLong rejects "12A" or a value beyond 64 bits, which then becomes NULL as well.
    const qint64 numero = limpo.toLongLong(&ok);
    return ok ? TValor(numero) : TValor::Nulo();
}

// A text cut to the column's width (a longer value would refuse the whole row).
TValor TextoColuna(const QString& texto, int largura) {
    // Cut from the right: with width 10, "REGISTRO123" keeps "REGISTRO12".
    return TValor(texto.left(largura));
}

} // namespace

TInconsistencia::TInconsistencia(TDBUtils* banco) : TNegocio(banco) {
    TInconsistencia::Limpar();
}

TInconsistencia::~TInconsistencia() = default;

void TInconsistencia::Limpar() {
    DefinirCodigoErro(QString());
    m_Categoria.clear();
    m_Arquivo = 0;
    m_Mensagem = 0;
    m_ConteudoCampo.clear();
    m_Linha = 0;
    m_TipoInscricaoEmpresa.clear();
    m_Registro.clear();
    m_PIS.clear();
    m_InscricaoEmpresa.clear();
    m_NomeEmpregado.clear();
    m_DataAdmissao.clear();
    m_Sequencia = 0;
    m_RazaoSocial.clear();
    m_RazaoSocialResponsavel.clear();
    m_InscricaoResponsavel.clear();
    m_TipoInscricaoResponsavel.clear();
    m_FiltroArquivo.clear();
}

void TInconsistencia::LiberarAgregados() {}

// Copies every column of the current row into the fields, except the joined DE_MENSAGEM; the file
// filter is left untouched.
void TInconsistencia::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    m_Categoria = Campo("CO_CATEGORIA_INCONSISTENCIA").AsString();
    m_Arquivo = Campo("NU_ARQUIVO").AsInteger();
    m_Mensagem = Campo("NU_MENSAGEM").AsInteger();
    m_ConteudoCampo = Campo("DE_CONTEUDO_CAMPO").AsString();
    m_Linha = Campo("NU_LINHA_ERRO").AsInteger();
    m_TipoInscricaoEmpresa = Campo("NU_TIPO_INSCRICAO_EMPRESA").AsString();
    m_Registro = Campo("CO_REGISTRO").AsString();
    m_PIS = Campo("CO_PIS_INCONSISTENCIA").AsString();
    m_InscricaoEmpresa = Campo("NU_INSCRICAO_EMPRESA").AsString();
    m_NomeEmpregado = Campo("NO_EMPREGADO").AsString();
    const TValor& admissao = Campo("DT_ADMISSAO_INCONSISTENCIA");
    // A NULL date gives an empty text; otherwise the date becomes eight-digit day, month and year
    // text.
    m_DataAdmissao = admissao.IsNull() ? QString() : admissao.AsDate().toString(QStringLiteral("ddMMyyyy"));
    m_Sequencia = Campo("NU_INCONSISTENCIA").AsInteger();
    m_RazaoSocial = Campo("NO_RAZAO_SOCIAL").AsString();
    m_RazaoSocialResponsavel = Campo("NO_RAZAO_SOCIAL_RSPNL_INCNA").AsString();
    m_InscricaoResponsavel = Campo("NU_INSCRICAO_RSPNL_INCNA").AsString();
    m_TipoInscricaoResponsavel = Campo("NU_TIPO_INSCRICAO_RSPNL_INCNA").AsString();
}

int TInconsistencia::Incluir(TComando* comando) {
    try {
        // The admission date "ddmmyyyy" is written as a date; blank, or digits that are not
        // a date, give NULL.
        TValor admissao;
        if (!TValidacao::EmBranco(m_DataAdmissao))
            admissao =
                TValor::Data(TConversao::DataDeTexto(m_DataAdmissao.trimmed(), QStringLiteral("ddmmyyyy")));

        auto catalogo = Banco().Query(
            QStringLiteral("SELECT NU_MENSAGEM FROM SFGTBT13_MENSAGEM_SISTEMA WHERE NU_MENSAGEM = ?"),
            {m_Mensagem}, comando);
        // A message number absent from the catalogue answers 396 and writes nothing; success
        // answers 1, and any exception answers 0.
        if (catalogo->Vazio())
            return 396;

        auto gerador = Banco().Query(
            QStringLiteral(
                "SELECT GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 1) AS NU_INCONSISTENCIA FROM RDB$DATABASE"),
            {}, comando);
        // GEN_ID advances the generator outside any transaction, so a failed insert still uses up
        // a number.
        const int sequencia = static_cast<int>(gerador->Campo(QStringLiteral("NU_INCONSISTENCIA")).AsInt64());

        Banco().Execute(
            QStringLiteral(
                "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, NU_ARQUIVO, "
                "CO_REGISTRO, NU_LINHA_ERRO, DE_CONTEUDO_CAMPO, NU_TIPO_INSCRICAO_RSPNL_INCNA, "
                "NU_INSCRICAO_RSPNL_INCNA, NO_RAZAO_SOCIAL_RSPNL_INCNA, NU_TIPO_INSCRICAO_EMPRESA, "
                "NU_INSCRICAO_EMPRESA, NO_RAZAO_SOCIAL, CO_PIS_INCONSISTENCIA, DT_ADMISSAO_INCONSISTENCIA, "
                "CO_CATEGORIA_INCONSISTENCIA, NO_EMPREGADO) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {
                sequencia,
                m_Mensagem,
                m_Arquivo,
                TextoColuna(m_Registro, 10),
                m_Linha == 0 ? TValor::Nulo() : TValor(m_Linha),
                TValor(TFormatacao::Preencher(m_ConteudoCampo, kLarguraConteudo, false)),
                NumeroOuNulo(m_TipoInscricaoResponsavel),
                NumeroOuNulo(m_InscricaoResponsavel),
                TextoColuna(m_RazaoSocialResponsavel, 60),
                NumeroOuNulo(m_TipoInscricaoEmpresa),
                NumeroOuNulo(m_InscricaoEmpresa),
                TextoColuna(m_RazaoSocial, 60),
                NumeroOuNulo(m_PIS),
                admissao,
                NumeroOuNulo(m_Categoria),
                TextoColuna(m_NomeEmpregado, 80),
            },
            comando);
        // The sequence is kept only after the insert succeeded.
        m_Sequencia = sequencia;
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

bool TInconsistencia::ExcluirPorArquivo() {
    try {
        Banco().Execute(QStringLiteral("DELETE FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = ?"),
                        {m_Arquivo});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TInconsistencia::ExcluirInconsistencias(int arquivo, TDBUtils* banco) {
    try {
        // Static, so it can run without an instance; a null access object falls back to the
        // process-wide one.
        TDBUtils& acesso = banco != nullptr ? *banco : TIbxUtils::Instancia();
        acesso.Execute(QStringLiteral("DELETE FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = ?"),
                       {arquivo});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TInconsistencia::Listar() {
    QString sql = QStringLiteral("SELECT I.*, M.DE_MENSAGEM FROM SFGTBG18_INCONSISTENCIA_ARQUIVO I "
                                 "LEFT JOIN SFGTBT13_MENSAGEM_SISTEMA M ON M.NU_MENSAGEM = I.NU_MENSAGEM");
    TParametros parametros;
    // A blank filter lists the rows of every file.
    if (!m_FiltroArquivo.trimmed().isEmpty()) {
        sql += QStringLiteral(" WHERE I.NU_ARQUIVO = ?");
        // The filter text is converted to an integer for the parameter; "1" to "5" come from the
        // ListarXxx helpers.
        parametros.push_back(TConversao::TextoParaInteiro(m_FiltroArquivo));
    }
    sql +=
        QStringLiteral(" ORDER BY I.NU_INCONSISTENCIA, I.NU_INSCRICAO_EMPRESA, I.NO_EMPREGADO, I.NU_ARQUIVO, "
                       "I.CO_REGISTRO, I.NU_LINHA_ERRO");
    try {
        Consultar(sql, parametros);
    } catch (const std::exception&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    // Moves to the first row before the emptiness test; an empty result answers false without
    // setting a message number, unlike a failure, which sets 0144.
    Primeiro();
    return !Resultado().Vazio();
}

bool TInconsistencia::ListarArquivo(const QString& filtro) {
    // The filter stays in the object, so a later Listar call reuses it.
    m_FiltroArquivo = filtro;
    return Listar();
}

bool TInconsistencia::ListarFolha() {
    // The five helpers differ only in the file number they filter on, from 1 to 5.
    return ListarArquivo(QStringLiteral("1"));
}

bool TInconsistencia::ListarSaldo() {
    return ListarArquivo(QStringLiteral("2"));
}

bool TInconsistencia::ListarFechamento() {
    return ListarArquivo(QStringLiteral("3"));
}

bool TInconsistencia::ListarGuiasRecolhimento() {
    return ListarArquivo(QStringLiteral("4"));
}

bool TInconsistencia::ListarGuiasProcessadas() {
    return ListarArquivo(QStringLiteral("5"));
}

int TInconsistencia::RegistrarCadastro(const QString& mensagem, const QString& tipoResponsavel,
                                       const QString& nomeEmpregado, const QString& admissao,
                                       const QString& categoria, const QString& pis,
                                       const QString& razaoSocial, const QString& inscricaoEmpresa,
                                       const QString& tipoInscricaoEmpresa,
                                       const QString& razaoSocialResponsavel,
                                       const QString& inscricaoResponsavel) {
    // Cleared first, so the fields not passed here (line, register, field content) start empty or
    // zero and the previous row's values do not carry over.
    Limpar();
    m_Mensagem = TConversao::TextoParaInteiro(mensagem);
    // File number 3, the same one ListarFechamento filters on.
    m_Arquivo = 3;
    m_TipoInscricaoResponsavel = tipoResponsavel;
    m_NomeEmpregado = nomeEmpregado;
    m_DataAdmissao = admissao;
    m_Categoria = categoria;
    m_PIS = pis;
    m_RazaoSocial = razaoSocial;
    m_InscricaoEmpresa = inscricaoEmpresa;
    m_TipoInscricaoEmpresa = tipoInscricaoEmpresa;
    m_RazaoSocialResponsavel = razaoSocialResponsavel;
    m_InscricaoResponsavel = inscricaoResponsavel;
    // Answers Incluir's status: 1 written, 396 unknown message, 0 database failure.
    return Incluir();
}
