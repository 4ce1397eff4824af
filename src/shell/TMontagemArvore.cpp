/*
 * Builds the navigation tree in one ordered pass over a single query, appending records to a
 * vector where a record's position is its node number and parents are named by position. The root
 * comes first from the responsible party's row; then a change of company key opens a company node,
 * a change of bond key within it opens a bond node, and a pending change adds a change node under
 * the last bond. A company's state is settled only when the next company starts or the rows end,
 * from counters kept during its rows. Progress is told after each row.
 */
#include "TMontagemArvore.h"

#include "ENegocio.h"
#include "TDBUtils.h"
#include "TImagemArvore.h"

namespace {

// One row per account of every bond of every company (one row for a bond without accounts,
// one for a company without bonds). The bond key follows the worker's name in the order so
// that the rows of one bond are always adjacent, even when two bonds share a worker's name.
const QString kConsulta =
    QStringLiteral("SELECT E.NU_TIPO_INSO_EMPRA, E.NU_INSCRICAO, TRIM(E.NO_RAZAO_SOCIAL) AS NO_RAZAO_SOCIAL, "
                   "COALESCE(V.NU_PIS, 0) AS PIS, TRIM(T.NO_EMPREGADO) AS NO_EMPREGADO, "
                   "COALESCE(V.IC_ESTADO_MOVIMENTO, 0) AS IC_ESTADO_MOVIMENTO, E.IC_ESTADO_EMPRESA, "
                   "V.NU_CATEGORIA, V.DT_ADMISSAO_VINCULO, V.IC_VALIDACAO_VINCULO, "
                   "C.NO_EMPREGADO AS NO_EMPREGADO_ALT_CAD, C.NU_SITUACAO_CONTA_EMPRESA, "
                   "C.NU_SITUACAO_CONTA_EMPREGADO, "
                   "CASE WHEN A.NU_PIS IS NULL THEN 'S' ELSE 'N' END AS IC_CONFIRMACAO "
                   "FROM SFGTBG02_EMPRESA E "
                   "LEFT JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON V.NU_TIPO_INSO_EMPRA = E.NU_TIPO_INSO_EMPRA "
                   "AND V.NU_INSCRICAO = E.NU_INSCRICAO "
                   "LEFT JOIN SFGTBG03_EMPREGADO T ON T.NU_PIS = V.NU_PIS "
                   "LEFT JOIN SFGTBG10_CONTA_EMPREGADO_FGTS C ON C.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA "
                   "AND C.NU_INSCRICAO = V.NU_INSCRICAO AND C.NU_PIS = V.NU_PIS "
                   "AND C.NU_CATEGORIA = V.NU_CATEGORIA AND C.DT_ADMISSAO_VINCULO = V.DT_ADMISSAO_VINCULO "
                   "LEFT JOIN SFGTBG05_ALTERACAO_CADASTRAL A ON A.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA "
                   "AND A.NU_INSCRICAO = V.NU_INSCRICAO AND A.NU_PIS = V.NU_PIS "
                   "AND A.NU_CATEGORIA = V.NU_CATEGORIA AND A.DT_ADMISSAO_VINCULO = V.DT_ADMISSAO_VINCULO "
                   "AND A.NU_TIPO_ALTERACAO = ? AND A.IC_CONFIRMACAO = ? "
                   "AND A.NU_EMPREGADO_TAVRA_ALT_CDSTL = C.NU_EMPREGADO_TAVRA "
                   "ORDER BY E.NO_RAZAO_SOCIAL, E.NU_TIPO_INSO_EMPRA, E.NU_INSCRICAO, T.NO_EMPREGADO, "
                   "V.NU_PIS, V.NU_CATEGORIA, V.DT_ADMISSAO_VINCULO, C.NU_SITUACAO_CONTA_EMPREGADO");

// The registration change the tree shows: the worker's name differs at the bank.
constexpr int kAlteracaoNome = 406;

// Column positions of the tree query, looked up once.
struct TColunas {
    // Every column is looked up before any row is read, so a query without one of them raises
    // ENegocio naming the column.
    explicit TColunas(const TResultado& r)
        : tipo(Indice(r, "NU_TIPO_INSO_EMPRA")), inscricao(Indice(r, "NU_INSCRICAO")),
          razao(Indice(r, "NO_RAZAO_SOCIAL")), pis(Indice(r, "PIS")), nome(Indice(r, "NO_EMPREGADO")),
          estado(Indice(r, "IC_ESTADO_MOVIMENTO")), estadoEmpresa(Indice(r, "IC_ESTADO_EMPRESA")),
          categoria(Indice(r, "NU_CATEGORIA")), admissao(Indice(r, "DT_ADMISSAO_VINCULO")),
          validacao(Indice(r, "IC_VALIDACAO_VINCULO")), nomeAlteracao(Indice(r, "NO_EMPREGADO_ALT_CAD")),
          situacaoEmpresa(Indice(r, "NU_SITUACAO_CONTA_EMPRESA")),
          situacaoEmpregado(Indice(r, "NU_SITUACAO_CONTA_EMPREGADO")),
          confirmacao(Indice(r, "IC_CONFIRMACAO")) {}

    static int Indice(const TResultado& r, const char* nome) {
        const int indice = r.IndiceColuna(QString::fromLatin1(nome));
        if (indice < 0)
            throw ENegocio(
                QStringLiteral("Campo %1 não existe no resultado da consulta.").arg(QLatin1String(nome)));
        return indice;
    }

    int tipo, inscricao, razao, pis, nome, estado, estadoEmpresa, categoria, admissao, validacao,
        nomeAlteracao, situacaoEmpresa, situacaoEmpregado, confirmacao;
};

// The walk over the rows of the tree query, in order.
class TPercurso {
public:
    // m_Col is declared after m_Resultado, so it is built from a reference that is already set; a
    // missing column throws here, before the tree is touched.
    TPercurso(const TResultado& resultado, TArvoreMontada& arvore)
        : m_Resultado(resultado), m_Col(resultado), m_Arvore(arvore) {}

    void Percorrer(const TProgressoArvore& progresso) {
        const int total = m_Resultado.Quantidade();
        m_Arvore.linhas = total;
        // Room for one record per row, the root and an eighth more for change nodes; with 800 rows
        // that is 901. More records only make the vector grow.
        m_Arvore.registros.reserve(static_cast<size_t>(total) + static_cast<size_t>(total) / 8 + 1);
        // The root is always record 0, which NovaEmpresa uses as every company's parent. With no
        // rows at all, LinhaDoResponsavel raises before anything is added.
        AdicionarRaiz(LinhaDoResponsavel());
        for (int i = 0; i < total; ++i) {
            const TResultado::Linha& linha = m_Resultado.LinhaEm(i);
            const int tipo = linha[m_Col.tipo].AsInteger();
            const qint64 inscricao = linha[m_Col.inscricao].AsInt64();
            // The ORDER BY keeps a company's rows adjacent, so a new key means a new company. At i
            // == 0 a new company is forced, because m_Tipo and m_Inscricao start at 0.
            if (i == 0 || tipo != m_Tipo || inscricao != m_Inscricao) {
                FecharEmpresa();
                m_Tipo = tipo;
                m_Inscricao = inscricao;
                NovaEmpresa(linha);
            } else if (m_Empresa >= 0) {
                // A row of the same bond is either another account or another joined change; only
                // a pending change adds a node.
                if (MesmoVinculo(linha)) {
                    if (Pendente(linha))
                        AdicionarAlteracao(linha);
                } else {
                    AdicionarVinculo(linha);
                }
            }
            if (progresso)
                progresso(i + 1, total);
        }
        // Settles the last company, which no following key change would close.
        FecharEmpresa();
    }

private:
    // The row of the responsible party: the one in state "R", else the one in state "A".
    int LinhaDoResponsavel() const {
        // The whole result is searched for "R" before "A", so an "R" row wins even when an "A" row
        // comes earlier.
        for (const QLatin1String estado : {QLatin1String("R"), QLatin1String("A")}) {
            for (int i = 0; i < m_Resultado.Quantidade(); ++i) {
                if (m_Resultado.LinhaEm(i)[m_Col.estadoEmpresa].AsString() == estado)
                    return i;
            }
        }
        throw ENegocio(QStringLiteral("Não existe responsável cadastrado."));
    }

    // The returned reference stays valid only until the next Adicionar, since emplace_back may
    // reallocate; callers keep `no`, not the reference, across additions.
    TRecArvore& Adicionar(int pai, int nivel) {
        TRecArvore& registro = m_Arvore.registros.emplace_back();
        registro.no = static_cast<int>(m_Arvore.registros.size()) - 1;
        registro.pai = pai;
        registro.nivel = nivel;
        return registro;
    }

    void AdicionarRaiz(int indiceLinha) {
        const TResultado::Linha& linha = m_Resultado.LinhaEm(indiceLinha);
        TRecArvore& raiz = Adicionar(-1, 0);
        raiz.tipoInscricao = linha[m_Col.tipo].AsInteger();
        raiz.inscricao = linha[m_Col.inscricao].AsInt64();
        raiz.situacaoConta = linha[m_Col.situacaoEmpresa].AsInteger();
        const QString estado = linha[m_Col.estadoEmpresa].AsString();
        // The row was chosen for state "R" or "A", so at(0) has a character to read.
        raiz.tipo = estado.at(0);
        raiz.texto = linha[m_Col.razao].AsString();
        raiz.imagem = TImagemArvore::Raiz;
        m_Arvore.responsavel = {raiz.tipoInscricao, raiz.inscricao, estado};
    }

    // The first row of a company: a node for a company in state "E" or "A" (rows of any
    // other company add nothing) and, when the company has a bond, the bond's node.
    void NovaEmpresa(const TResultado::Linha& linha) {
        // Resetting both marks first means the rows of a skipped company neither add to a previous
        // company nor match its last bond.
        m_Empresa = -1;
        m_Vinculo = -1;
        const QString estado = linha[m_Col.estadoEmpresa].AsString();
        if (estado != QLatin1String("E") && estado != QLatin1String("A"))
            return;
        TRecArvore& empresa = Adicionar(0, 1);
        empresa.tipoInscricao = m_Tipo;
        empresa.inscricao = m_Inscricao;
        empresa.situacaoConta = linha[m_Col.situacaoEmpresa].AsInteger();
        // at(0) is safe: the state was just checked to be "E" or "A".
        empresa.tipo = estado.at(0);
        empresa.texto = linha[m_Col.razao].AsString();
        m_Empresa = empresa.no;
        m_Vinculos = m_NaoParticipando = m_Participando = 0;
        // A company without bonds comes back as one row whose PIS is 0 from the COALESCE, and gets
        // no bond node.
        if (linha[m_Col.pis].AsInt64() != 0)
            AdicionarVinculo(linha);
    }

    // Settles the state and image of the company just walked.
    void FecharEmpresa() {
        // Nothing to settle for a skipped company or before the first one. The reset at the end
        // makes a second call do nothing.
        if (m_Empresa < 0)
            return;
        TRecArvore& empresa = m_Arvore.registros[static_cast<size_t>(m_Empresa)];
        empresa.estado = TMontagemArvore::EstadoEmpresa(m_Vinculos, m_NaoParticipando, m_Participando);
        empresa.imagem = TImagemArvore::DaEmpresa(empresa.estado);
        m_Empresa = -1;
    }

    // A bond is identified by PIS, category and admission date, the same columns that sort the
    // rows within a company, so the rows of one bond follow one another.
    bool MesmoVinculo(const TResultado::Linha& linha) const {
        if (m_Vinculo < 0)
            return false;
        const TRecArvore& vinculo = m_Arvore.registros[static_cast<size_t>(m_Vinculo)];
        return linha[m_Col.pis].AsInt64() == vinculo.pis &&
               linha[m_Col.categoria].AsInteger() == vinculo.categoria &&
               linha[m_Col.admissao].AsDateTime() == vinculo.admissao;
    }

    bool Pendente(const TResultado::Linha& linha) const {
        // IC_CONFIRMACAO is 'N' only when the join on the change table found a row, that is, a
        // change of the bound kind still waiting for confirmation.
        return linha[m_Col.confirmacao].AsString() == QLatin1String("N");
    }

    void PreencherVinculo(TRecArvore& registro, const TResultado::Linha& linha) const {
        registro.tipoInscricao = m_Tipo;
        registro.inscricao = m_Inscricao;
        registro.pis = linha[m_Col.pis].AsInt64();
        registro.categoria = linha[m_Col.categoria].AsInteger();
        registro.admissao = linha[m_Col.admissao].AsDateTime();
        registro.estado = linha[m_Col.estado].AsInteger();
        registro.situacaoConta = linha[m_Col.situacaoEmpregado].AsInteger();
        registro.inconsistente = linha[m_Col.validacao].AsString() == QLatin1String("S");
    }

    void AdicionarVinculo(const TResultado::Linha& linha) {
        TRecArvore& vinculo = Adicionar(m_Empresa, 2);
        PreencherVinculo(vinculo, linha);
        vinculo.tipo = u'F';
        vinculo.texto = linha[m_Col.nome].AsString();
        vinculo.imagem = TImagemArvore::DoVinculo(vinculo.estado);
        m_Vinculo = vinculo.no;
        // Bonds in other states get a node but do not count toward the company's state. For
        // example, bonds in states 0 and 2 give 2 bonds, 1 not taking part and 0 taking part, so
        // the company state is 0.
        if (vinculo.estado >= 0 && vinculo.estado <= 3) {
            ++m_Vinculos;
            m_NaoParticipando += vinculo.estado == 0 ? 1 : 0;
            m_Participando += vinculo.estado == 1 ? 1 : 0;
        }
        // Only the bond's first row arrives here; later rows of the same bond add their pending
        // changes through Percorrer.
        if (Pendente(linha))
            AdicionarAlteracao(linha);
    }

    // A change node under the last bond node, named as the worker is registered at the bank.
    void AdicionarAlteracao(const TResultado::Linha& linha) {
        TRecArvore& alteracao = Adicionar(m_Vinculo, 3);
        // The change node carries the bond's whole key, so it can be told apart from its parent
        // only by tipo, nivel and imagem.
        PreencherVinculo(alteracao, linha);
        alteracao.tipo = u'C';
        alteracao.texto = linha[m_Col.nomeAlteracao].AsString();
        alteracao.imagem = TImagemArvore::Alteracao;
    }

    const TResultado& m_Resultado;
    const TColunas m_Col;
    TArvoreMontada& m_Arvore;
    int m_Tipo = 0;
    qint64 m_Inscricao = 0;
    int m_Empresa = -1;
    int m_Vinculo = -1;
    int m_Vinculos = 0;
    int m_NaoParticipando = 0;
    int m_Participando = 0;
};

} // namespace

TArvoreMontada TMontagemArvore::Montar(TDBUtils& banco, const TProgressoArvore& progresso) {
    // The two parameters fill the query's placeholders in order: the change kind 406 and the
    // confirmation flag "N".
    const auto resultado = banco.Query(kConsulta, {kAlteracaoNome, QStringLiteral("N")});
    TArvoreMontada arvore;
    // The temporary walker holds references to the result and the tree, and both outlive it.
    TPercurso(*resultado, arvore).Percorrer(progresso);
    return arvore;
}

// For example, (0,0,0) gives 0, (3,1,1) gives 1, (2,0,0) gives 2 and (2,1,0) gives 0.
int TMontagemArvore::EstadoEmpresa(int vinculos, int naoParticipando, int participando) {
    if (vinculos == 0)
        return 0;
    if (participando > 0)
        return 1;
    return naoParticipando == 0 ? 2 : 0;
}
