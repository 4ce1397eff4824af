/*
 * Keeps the tree as one flat vector in preorder: the root at level 0, companies at 1, bonds at 2
 * and a bond's records at 3. Each record's no is kept equal to its position, and its pai is its
 * parent's position. TMontagemArvore builds the vector, and Indexar maps company and bond keys to
 * positions so lookups need no scan. Insertions and removals renumber no and pai, shift the
 * selection and rebuild both indexes. State changes copy the state into a bond and its records and
 * recount the company; m_RegistroAtual is a copy of the selected record, refreshed after each
 * edit.
 */
#include "TArvore.h"

#include "EExcecao.h"
#include "ENegocio.h"
#include "TAmbiente.h"
#include "TImagemArvore.h"

#include <QStringList>
#include <functional>

namespace {
// Parameters bind in the order state, kind, registration, PIS, category, admission date, which is
// the order DefinirEstado passes them.
const QString kAtualizarVinculo =
    QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = ? "
                   "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? AND NU_PIS = ? AND NU_CATEGORIA = ? "
                   "AND DT_ADMISSAO_VINCULO = ?");
// %1 becomes one "?" per listed state, so only the company's bonds in those states change.
const QString kAtualizarEmpresa =
    QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = ? "
                   "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? AND IC_ESTADO_MOVIMENTO IN (%1)");
} // namespace

TArvore::TArvore(TDBUtils* banco) : TNegocio(banco) {}

TArvore::~TArvore() = default;

TArvore& TArvore::Instancia() {
    static TArvore arvore;
    return arvore;
}

// Each field's hash is folded into the running value with shifts and a fixed odd constant, so keys
// that differ in a single field still spread apart. The admission date is hashed as a double, so a
// lookup must use the exact date value the tree was built with.
size_t TArvore::THashVinculo::operator()(const TChaveVinculo& chave) const {
    size_t hash = std::hash<qint64>()(chave.inscricao);
    const auto misturar = [&hash](size_t valor) {
        hash ^= valor + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    misturar(std::hash<int>()(chave.tipo));
    misturar(std::hash<qint64>()(chave.pis));
    misturar(std::hash<int>()(chave.categoria));
    misturar(std::hash<double>()(chave.admissao));
    return hash;
}

void TArvore::Limpar() {
    m_Responsavel = TResponsavelArvore();
    m_Registros.clear();
    // shrink_to_fit also returns the vector's memory, not only its contents.
    m_Registros.shrink_to_fit();
    m_Empresas.clear();
    m_Vinculos.clear();
    m_LinhasConsulta = 0;
    m_Atual = -1;
    m_RegistroAtual = TRecArvore();
}

void TArvore::LiberarAgregados() {}

// Limpar runs first and again on failure, so a failed build never leaves a half-filled tree. The
// reason stays in m_Falha, which a successful build leaves empty.
bool TArvore::Construir(const TProgressoArvore& progresso) {
    Limpar();
    m_Falha.clear();
    try {
        TArvoreMontada arvore = TMontagemArvore::Montar(Banco(), progresso);
        m_Registros = std::move(arvore.registros);
        m_LinhasConsulta = arvore.linhas;
        m_Responsavel = arvore.responsavel;
        Indexar();
        return true;
    } catch (const std::exception& excecao) {
        m_Falha = EExcecao::TextoDe(excecao);
    } catch (...) {
        m_Falha = QStringLiteral("Falha desconhecida ao montar a árvore.");
    }
    Limpar();
    return false;
}

bool TArvore::RecarregarArvore(const TProgressoArvore& progresso) {
    try {
        // The dates are reloaded before the tree is built; if that throws, the tree is emptied and
        // nothing is rebuilt.
        TAmbiente::Instancia().RecarregarDatas(Banco());
    } catch (const std::exception& excecao) {
        Limpar();
        m_Falha = EExcecao::TextoDe(excecao);
        return false;
    }
    if (!Construir(progresso))
        return false;
    // Selects the first record after a successful rebuild.
    Selecionar(0);
    return true;
}

void TArvore::Indexar() {
    m_Empresas.clear();
    m_Vinculos.clear();
    m_Vinculos.reserve(m_Registros.size());
    for (const TRecArvore& registro : m_Registros) {
        // Indexes map keys to the record's no, which equals its position; try_emplace keeps the
        // first record for a repeated key.
        if (registro.nivel == 1)
            m_Empresas.try_emplace({registro.tipoInscricao, registro.inscricao}, registro.no);
        else if (registro.nivel == 2)
            m_Vinculos.try_emplace({registro.tipoInscricao, registro.inscricao, registro.pis,
                                    registro.categoria, registro.admissao},
                                   registro.no);
    }
}

void TArvore::Selecionar(int indice) {
    // There is no bounds check here; callers pass a position already checked or taken from an
    // index.
    m_Atual = indice;
    m_RegistroAtual = m_Registros[static_cast<size_t>(indice)];
}

bool TArvore::LocalizarRegistro(int no) {
    if (no < 0 || no >= QuantidadeRegistros())
        return false;
    Selecionar(no);
    return true;
}

bool TArvore::LocalizarEmpresa(int tipo, qint64 inscricao) {
    const auto empresa = m_Empresas.find({tipo, inscricao});
    if (empresa == m_Empresas.end())
        return false;
    Selecionar(empresa->second);
    return true;
}

bool TArvore::LocalizarVinculo(int tipo, qint64 inscricao, qint64 pis) {
    // A linear scan that also matches level 3 records. The first record in list order with this
    // company and PIS is selected, whatever its category or admission date.
    for (const TRecArvore& registro : m_Registros) {
        if (registro.nivel >= 2 && registro.pis == pis && registro.inscricao == inscricao &&
            registro.tipoInscricao == tipo) {
            Selecionar(registro.no);
            return true;
        }
    }
    return false;
}

bool TArvore::LocalizarVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao) {
    const auto vinculo = m_Vinculos.find({tipo, inscricao, pis, categoria, admissao});
    if (vinculo == m_Vinculos.end())
        return false;
    Selecionar(vinculo->second);
    return true;
}

int TArvore::NoDoVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao) const {
    const auto vinculo = m_Vinculos.find({tipo, inscricao, pis, categoria, admissao});
    return vinculo == m_Vinculos.end() ? -1 : vinculo->second;
}

int TArvore::Contar(const QList<int>& estados) const {
    int quantidade = 0;
    for (const TRecArvore& registro : m_Registros) {
        if (registro.nivel == 2 && estados.contains(registro.estado))
            ++quantidade;
    }
    return quantidade;
}

void TArvore::ValidarEstado(int estado) {
    // States run from 0 to 3; any other value throws before the database or the tree is touched.
    if (estado < 0 || estado > 3)
        throw ENegocio(QStringLiteral("Estado de movimento inválido: %1.").arg(estado));
}

void TArvore::DefinirEstado(int tipo, qint64 inscricao, int estado, TDateTime admissao, int categoria,
                            qint64 pis) {
    ValidarEstado(estado);
    // The row is written first; MostrarEstado then mirrors it in memory.
    Banco().Execute(kAtualizarVinculo, {estado, tipo, inscricao, pis, categoria, TValor::Data(admissao)});
    MostrarEstado(tipo, inscricao, estado, admissao, categoria, pis);
}

void TArvore::MostrarEstado(int tipo, qint64 inscricao, int estado, TDateTime admissao, int categoria,
                            qint64 pis) {
    ValidarEstado(estado);
    // Only the in-memory tree changes here; a bond missing from the index is ignored.
    const auto vinculo = m_Vinculos.find({tipo, inscricao, pis, categoria, admissao});
    if (vinculo == m_Vinculos.end())
        return;
    AplicarEstado(static_cast<size_t>(vinculo->second), estado);
    RecalcularEmpresa(m_Registros[static_cast<size_t>(vinculo->second)].pai);
}

void TArvore::DefinirEstadoEmpresa(int tipo, qint64 inscricao, int estado, const QList<int>& estados) {
    ValidarEstado(estado);
    for (const int de : estados)
        ValidarEstado(de);
    // An empty list would give an empty IN (), so nothing is written.
    if (estados.isEmpty())
        return;
    TParametros parametros{estado, tipo, inscricao};
    QStringList marcadores;
    // Example: state 1 with estados {0, 2} binds 1, tipo, inscricao, 0, 2 against "IN (?, ?)".
    for (const int de : estados) {
        parametros.emplace_back(de);
        marcadores << QStringLiteral("?");
    }
    Banco().Execute(kAtualizarEmpresa.arg(marcadores.join(QStringLiteral(", "))), parametros);
    const auto empresa = m_Empresas.find({tipo, inscricao});
    if (empresa == m_Empresas.end())
        return;
    // A company's bonds and their records follow it contiguously, so the scan stops at the next
    // record of level 1 or below.
    for (size_t i = static_cast<size_t>(empresa->second) + 1;
         i < m_Registros.size() && m_Registros[i].nivel > 1; ++i) {
        if (m_Registros[i].nivel == 2 && estados.contains(m_Registros[i].estado))
            AplicarEstado(i, estado);
    }
    RecalcularEmpresa(empresa->second);
}

// The bond record and its change records take the state; the bond's image follows it.
void TArvore::AplicarEstado(size_t vinculo, int estado) {
    m_Registros[vinculo].estado = estado;
    m_Registros[vinculo].imagem = TImagemArvore::DoVinculo(estado);
    // Level 3 records directly after the bond take the state too; their images are left as they
    // were.
    for (size_t i = vinculo + 1; i < m_Registros.size() && m_Registros[i].nivel == 3; ++i)
        m_Registros[i].estado = estado;
    if (m_Atual >= 0)
        m_RegistroAtual = m_Registros[static_cast<size_t>(m_Atual)];
}

void TArvore::RecalcularEmpresa(int empresa) {
    int vinculos = 0;
    int naoParticipando = 0;
    int participando = 0;
    // Counts the company's level 2 records with states 0 to 3: all of them, those in 0 and those
    // in 1. EstadoEmpresa turns the three counts into the company's state.
    for (size_t i = static_cast<size_t>(empresa) + 1; i < m_Registros.size() && m_Registros[i].nivel > 1;
         ++i) {
        const int estado = m_Registros[i].estado;
        if (m_Registros[i].nivel != 2 || estado < 0 || estado > 3)
            continue;
        ++vinculos;
        naoParticipando += estado == 0 ? 1 : 0;
        participando += estado == 1 ? 1 : 0;
    }
    TRecArvore& registro = m_Registros[static_cast<size_t>(empresa)];
    registro.estado = TMontagemArvore::EstadoEmpresa(vinculos, naoParticipando, participando);
    registro.imagem = TImagemArvore::DaEmpresa(registro.estado);
    if (m_Atual >= 0)
        m_RegistroAtual = m_Registros[static_cast<size_t>(m_Atual)];
}

int TArvore::RenomearTrabalhador(const QString& nome, qint64 pis) {
    int renomeados = 0;
    // Every bond of this PIS is renamed, in every company, and no record is moved to restore name
    // order.
    for (TRecArvore& registro : m_Registros) {
        if (registro.nivel == 2 && registro.pis == pis) {
            registro.texto = nome;
            ++renomeados;
        }
    }
    if (renomeados > 0 && m_Atual >= 0)
        m_RegistroAtual = m_Registros[static_cast<size_t>(m_Atual)];
    return renomeados;
}

void TArvore::AtualizarAtual() {
    if (m_Atual >= 0 && m_Atual < QuantidadeRegistros())
        m_RegistroAtual = m_Registros[static_cast<size_t>(m_Atual)];
}

// Returns one past the last descendant. A company at 5 with records 6 and 7 under it and another
// company at 8 gives 8; a leaf at n gives n + 1.
size_t TArvore::FimDosFilhos(size_t no) const {
    size_t fim = no + 1;
    while (fim < m_Registros.size() && m_Registros[fim].nivel > m_Registros[no].nivel)
        ++fim;
    return fim;
}

int TArvore::Inserir(size_t posicao, TRecArvore registro) {
    const int inicio = static_cast<int>(posicao);
    m_Registros.insert(m_Registros.begin() + static_cast<std::ptrdiff_t>(posicao), std::move(registro));
    // Records from posicao on shift one place: their no is rewritten, and a pai pointing at a
    // shifted record moves with it. Example: after inserting at 4, a bond whose company was at 4
    // points to 5, while a bond under a company at 2 keeps 2. The new record keeps the pai its
    // caller set, which lies before it.
    for (size_t i = posicao; i < m_Registros.size(); ++i) {
        TRecArvore& atual = m_Registros[i];
        atual.no = static_cast<int>(i);
        if (i != posicao && atual.pai >= inicio)
            ++atual.pai;
    }
    if (m_Atual >= inicio)
        ++m_Atual;
    // Positions changed, so both indexes are rebuilt whole.
    Indexar();
    AtualizarAtual();
    return inicio;
}

int TArvore::IncluirEmpresa(int tipo, qint64 inscricao, const QString& nome, QChar tipoRegistro) {
    // A company needs the root (level 0) at position 0; an existing company is returned instead of
    // being duplicated.
    if (m_Registros.empty() || m_Registros.front().nivel != 0)
        return -1;
    const auto existente = m_Empresas.find({tipo, inscricao});
    if (existente != m_Empresas.end())
        return existente->second;
    const auto antes = [&](const TRecArvore& outra) {
        const int ordem = nome.compare(outra.texto);
        if (ordem != 0)
            return ordem < 0;
        return tipo != outra.tipoInscricao ? tipo < outra.tipoInscricao : inscricao < outra.inscricao;
    };
    size_t posicao = 1;
    // Steps over whole company subtrees until the first company that sorts after the new one.
    // Example: with "B" at 1 holding two bonds and "D" at 4, "C" is not before "B", so the walk
    // jumps to 4; "C" is before "D" and is inserted at 4. Names use QString's case-sensitive
    // order, and ties go by kind, then registration.
    while (posicao < m_Registros.size() && !antes(m_Registros[posicao]))
        posicao = FimDosFilhos(posicao);
    TRecArvore registro;
    registro.tipoInscricao = tipo;
    registro.inscricao = inscricao;
    registro.tipo = tipoRegistro;
    registro.texto = nome;
    registro.pai = 0;
    registro.nivel = 1;
    // Starts with the state of a company with no bonds.
    registro.estado = TMontagemArvore::EstadoEmpresa(0, 0, 0);
    registro.imagem = TImagemArvore::DaEmpresa(registro.estado);
    return Inserir(posicao, std::move(registro));
}

int TArvore::IncluirVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao,
                            const QString& nome) {
    const auto empresa = m_Empresas.find({tipo, inscricao});
    if (empresa == m_Empresas.end())
        return -1;
    const auto existente = m_Vinculos.find({tipo, inscricao, pis, categoria, admissao});
    if (existente != m_Vinculos.end())
        return existente->second;
    const auto antes = [&](const TRecArvore& outro) {
        const int ordem = nome.compare(outro.texto);
        if (ordem != 0)
            return ordem < 0;
        if (pis != outro.pis)
            return pis < outro.pis;
        return categoria != outro.categoria ? categoria < outro.categoria : admissao < outro.admissao;
    };
    const auto noEmpresa = static_cast<size_t>(empresa->second);
    const size_t fim = FimDosFilhos(noEmpresa);
    size_t posicao = noEmpresa + 1;
    // The same walk inside the company's range, ordered by name, then PIS, category and admission
    // date. With no later sibling, the bond goes at fim, after the company's last record.
    while (posicao < fim && !antes(m_Registros[posicao]))
        posicao = FimDosFilhos(posicao);
    TRecArvore registro;
    registro.tipoInscricao = tipo;
    registro.inscricao = inscricao;
    registro.pis = pis;
    registro.categoria = categoria;
    registro.admissao = admissao;
    registro.tipo = u'F';
    registro.texto = nome;
    registro.pai = empresa->second;
    registro.nivel = 2;
    registro.imagem = TImagemArvore::DoVinculo(0);
    const int no = Inserir(posicao, std::move(registro));
    // The company's state is recounted with the new bond included.
    RecalcularEmpresa(m_Registros[static_cast<size_t>(no)].pai);
    return no;
}

bool TArvore::ExcluirNo(int no) {
    // Position 0, the root, cannot be removed.
    if (no <= 0 || no >= QuantidadeRegistros())
        return false;
    const auto inicio = static_cast<size_t>(no);
    const size_t fim = FimDosFilhos(inicio);
    const int removidos = static_cast<int>(fim - inicio);
    // Only a bond's removal changes a company's counts. Its company lies before inicio, so the
    // company's index survives the erase.
    const int empresa = m_Registros[inicio].nivel == 2 ? m_Registros[inicio].pai : -1;
    m_Registros.erase(m_Registros.begin() + static_cast<std::ptrdiff_t>(inicio),
                      m_Registros.begin() + static_cast<std::ptrdiff_t>(fim));
    for (size_t i = inicio; i < m_Registros.size(); ++i) {
        TRecArvore& atual = m_Registros[i];
        atual.no = static_cast<int>(i);
        // Example: removing 4 to 6 (fim 7, three records) turns a pai of 7 into 4; a pai below 4
        // is unchanged.
        if (atual.pai >= static_cast<int>(fim))
            atual.pai -= removidos;
    }
    // A selection after the removed range shifts down, one inside it is cleared, and one before it
    // stays.
    if (m_Atual >= static_cast<int>(fim)) {
        m_Atual -= removidos;
    } else if (m_Atual >= no) {
        m_Atual = -1;
        m_RegistroAtual = TRecArvore();
    }
    Indexar();
    if (empresa >= 0)
        RecalcularEmpresa(empresa);
    AtualizarAtual();
    return true;
}

bool TArvore::RenomearNo(int no, const QString& texto) {
    if (no < 0 || no >= QuantidadeRegistros())
        return false;
    // Only the in-memory text changes; the record stays where the sort put it.
    m_Registros[static_cast<size_t>(no)].texto = texto;
    AtualizarAtual();
    return true;
}

bool TArvore::DefinirTipoNo(int no, QChar tipo) {
    if (no < 0 || no >= QuantidadeRegistros())
        return false;
    m_Registros[static_cast<size_t>(no)].tipo = tipo;
    AtualizarAtual();
    return true;
}

void TArvore::DefinirInconsistente(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao,
                                   bool inconsistente) {
    const auto vinculo = m_Vinculos.find({tipo, inscricao, pis, categoria, admissao});
    if (vinculo == m_Vinculos.end())
        return;
    const auto inicio = static_cast<size_t>(vinculo->second);
    // The bond and every record below it take the flag.
    for (size_t i = inicio; i < FimDosFilhos(inicio); ++i)
        m_Registros[i].inconsistente = inconsistente;
    AtualizarAtual();
}
