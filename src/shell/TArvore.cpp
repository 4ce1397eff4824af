#include "TArvore.h"

#include "EExcecao.h"
#include "ENegocio.h"
#include "TAmbiente.h"
#include "TImagemArvore.h"

#include <QStringList>
#include <functional>

namespace {
const QString kAtualizarVinculo =
    QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = ? "
                   "WHERE NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ? AND NU_PIS = ? AND NU_CATEGORIA = ? "
                   "AND DT_ADMISSAO_VINCULO = ?");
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
    m_Registros.shrink_to_fit();
    m_Empresas.clear();
    m_Vinculos.clear();
    m_LinhasConsulta = 0;
    m_Atual = -1;
    m_RegistroAtual = TRecArvore();
}

void TArvore::LiberarAgregados() {}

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
        TAmbiente::Instancia().RecarregarDatas(Banco());
    } catch (const std::exception& excecao) {
        Limpar();
        m_Falha = EExcecao::TextoDe(excecao);
        return false;
    }
    if (!Construir(progresso))
        return false;
    Selecionar(0);
    return true;
}

void TArvore::Indexar() {
    m_Empresas.clear();
    m_Vinculos.clear();
    m_Vinculos.reserve(m_Registros.size());
    for (const TRecArvore& registro : m_Registros) {
        if (registro.nivel == 1)
            m_Empresas.try_emplace({registro.tipoInscricao, registro.inscricao}, registro.no);
        else if (registro.nivel == 2)
            m_Vinculos.try_emplace({registro.tipoInscricao, registro.inscricao, registro.pis,
                                    registro.categoria, registro.admissao},
                                   registro.no);
    }
}

void TArvore::Selecionar(int indice) {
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

int TArvore::Contar(const QList<int>& estados) const {
    int quantidade = 0;
    for (const TRecArvore& registro : m_Registros) {
        if (registro.nivel == 2 && estados.contains(registro.estado))
            ++quantidade;
    }
    return quantidade;
}

void TArvore::ValidarEstado(int estado) {
    if (estado < 0 || estado > 3)
        throw ENegocio(QStringLiteral("Estado de movimento inválido: %1.").arg(estado));
}

void TArvore::DefinirEstado(int tipo, qint64 inscricao, int estado, TDateTime admissao, int categoria,
                            qint64 pis) {
    ValidarEstado(estado);
    Banco().Execute(kAtualizarVinculo, {estado, tipo, inscricao, pis, categoria, TValor::Data(admissao)});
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
    if (estados.isEmpty())
        return;
    TParametros parametros{estado, tipo, inscricao};
    QStringList marcadores;
    for (const int de : estados) {
        parametros.emplace_back(de);
        marcadores << QStringLiteral("?");
    }
    Banco().Execute(kAtualizarEmpresa.arg(marcadores.join(QStringLiteral(", "))), parametros);
    const auto empresa = m_Empresas.find({tipo, inscricao});
    if (empresa == m_Empresas.end())
        return;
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
    for (size_t i = vinculo + 1; i < m_Registros.size() && m_Registros[i].nivel == 3; ++i)
        m_Registros[i].estado = estado;
    if (m_Atual >= 0)
        m_RegistroAtual = m_Registros[static_cast<size_t>(m_Atual)];
}

void TArvore::RecalcularEmpresa(int empresa) {
    int vinculos = 0;
    int naoParticipando = 0;
    int participando = 0;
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
