/*
 * Result walking of the business base: queries run through the access object, the object owns
 * their result, and every move frees the previous row's sub-objects before the subclass loads the
 * new row.
 */
#include "TNegocio.h"

#include "ENegocio.h"
#include "TIbxUtils.h"

TNegocio::TNegocio(TDBUtils* banco) : m_Banco(banco) {}

// Resolved per call, so an object built without an access object follows the process-wide instance
// current when it runs.
TDBUtils& TNegocio::Banco() const {
    if (m_Banco != nullptr)
        return *m_Banco;
    return TIbxUtils::Instancia();
}

TNegocio::~TNegocio() = default;

void TNegocio::DefinirResultado(std::unique_ptr<TResultado> resultado) {
    // Sub-objects belong to the old result's current row, so they are freed before it is replaced.
    if (m_Resultado)
        LiberarAgregados();
    m_Resultado = std::move(resultado);
}

TResultado& TNegocio::Resultado() {
    return ResultadoExigido();
}

TResultado& TNegocio::ResultadoExigido() {
    if (!m_Resultado)
        throw ENegocio(QStringLiteral("DataSet não inicializado"));
    return *m_Resultado;
}

bool TNegocio::Fim() {
    return ResultadoExigido().Fim();
}

const TValor& TNegocio::Campo(const QString& coluna) {
    return ResultadoExigido().Campo(coluna);
}

int TNegocio::Quantidade() {
    return ResultadoExigido().Quantidade();
}

void TNegocio::Primeiro() {
    TResultado& resultado = ResultadoExigido();
    resultado.Primeiro();
    LiberarAgregados();
    // An empty result leaves the fields untouched, with only the sub-objects freed.
    if (!resultado.Vazio())
        CarregarRegistro();
}

void TNegocio::Proximo() {
    TResultado& resultado = ResultadoExigido();
    resultado.Proximo();
    LiberarAgregados();
    if (!resultado.Vazio())
        CarregarRegistro();
}

bool TNegocio::Localizar(const QString& coluna, const QString& texto) {
    TResultado& resultado = ResultadoExigido();
    const int indice = resultado.IndiceColuna(coluna);
    if (indice < 0)
        throw ENegocio(QStringLiteral("Campo %1 não existe no resultado da consulta.").arg(coluna));
    for (resultado.Primeiro(); !resultado.Fim(); resultado.Proximo()) {
        // Exact comparison of each value's string form, with no trimming or case folding.
        if (resultado.Valor(indice).AsString() == texto) {
            CarregarRegistro();
            return true;
        }
    }
    return false;
}

bool TNegocio::PossuiCampo(const QString& coluna) {
    return ResultadoExigido().PossuiCampo(coluna);
}

void TNegocio::CarregarRegistro() {
    LiberarAgregados();
}

void TNegocio::Consultar(const QString& sql, const TParametros& parametros) {
    DefinirResultado(Banco().Query(sql, parametros));
}
