/*
 * Shared part of the access object: the SQL log writer, the connect sequence, a fallback row walk
 * and the process-wide instance. AccessInstance mode 1 builds the instance through the constructor
 * set by DefinirConstrutor. g_InstanciaCriada owns it while g_Instancia is the pointer answered,
 * so mode 2 and the destructor only forget it and LiberarInstancia destroys it.
 */
#include "TDBUtils.h"

#include "EExcecao.h"
#include "ENegocio.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

namespace {
TDBUtils* g_Instancia = nullptr;
std::unique_ptr<TDBUtils> g_InstanciaCriada;
std::function<std::unique_ptr<TDBUtils>()> g_Construtor;
std::function<QString()> g_LegendaJanelaAtiva;

} // namespace

TDBUtils::TDBUtils() = default;

TDBUtils::~TDBUtils() {
    // Only the registered instance clears the pointer; destroying any other object leaves it in
    // place.
    if (g_Instancia == this)
        AccessInstance(2);
}

void TDBUtils::AtivarLog(bool ativo) {
    m_LogAtivo = ativo;
    // Failures are logged when either flag is on, so the full log already covers them; switching
    // off leaves LogErros as it was.
    if (ativo)
        m_LogErros = false;
}

void TDBUtils::DefinirLegendaJanelaAtiva(std::function<QString()> provedor) {
    g_LegendaJanelaAtiva = std::move(provedor);
}

void TDBUtils::WriteLog(const QString& texto, const std::exception* excecao) {
    QFile arquivo(m_ArquivoLog);
    if (!arquivo.open(QIODevice::Append | QIODevice::Text))
        return;
    QTextStream saida(&arquivo);
    saida.setEncoding(QStringConverter::Utf8);
    const QString legenda = g_LegendaJanelaAtiva ? g_LegendaJanelaAtiva() : QString();
    saida << '\n';
    saida << legenda << '\n';
    saida << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
          << " ----------------------\n";
    saida << texto << '\n';
    if (excecao == nullptr) {
        saida << "SUCESSO             ----------------------\n";
    } else {
        saida << "ERRO              ----------------------\n";
        saida << EExcecao::TextoDe(*excecao) << '\n';
    }
    saida << '\n';
}

void TDBUtils::Connect() {
    // Cleared first so that a failure in either step, which propagates, leaves the object reported
    // as not connected.
    m_Conectado = false;
    ConfigurarConexao();
    AbrirConexao();
    m_Conectado = true;
}

TDBUtils* TDBUtils::AccessInstance(int modo) {
    switch (modo) {
    case 0:
        return g_Instancia;
    case 1:
        if (g_Instancia == nullptr) {
            if (!g_Construtor)
                throw ENegocio(QStringLiteral("Nenhum construtor de acesso ao banco foi definido."));
            // A mode 1 call after mode 2 builds a fresh object here, and the assignment destroys
            // the one owned before.
            g_InstanciaCriada = g_Construtor();
            g_Instancia = g_InstanciaCriada.get();
        }
        return g_Instancia;
    case 2:
        g_Instancia = nullptr;
        return nullptr;
    default:
        throw ENegocio(QStringLiteral("Parâmetro %1 ilegal em AccessInstance").arg(modo));
    }
}

void TDBUtils::DefinirConstrutor(std::function<std::unique_ptr<TDBUtils>()> construtor) {
    g_Construtor = std::move(construtor);
}

void TDBUtils::LiberarInstancia() {
    g_InstanciaCriada.reset();
    g_Instancia = nullptr;
}

QString TDBUtils::TextoComParametros(const QString& sql, const TParametros& parametros) {
    if (parametros.empty())
        return sql;
    QStringList valores;
    for (size_t i = 0; i < parametros.size(); ++i)
        valores << QStringLiteral("[%1] = %2").arg(i + 1).arg(parametros[i].TextoLog());
    return sql + QStringLiteral("\nParâmetros: ") + valores.join(QStringLiteral("; "));
}

void TDBUtils::Percorrer(const QString& sql, const TParametros& parametros, const TReceptorLinha& receptor,
                         TComando* comando) {
    // The whole result is fetched before the receiver sees a row; stopping early only skips the
    // rest of the walk.
    const auto resultado = Query(sql, parametros, comando);
    for (int i = 0; i < resultado->Quantidade(); ++i)
        if (!receptor(resultado->LinhaEm(i)))
            return;
}
