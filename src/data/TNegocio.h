#pragma once

#include "TDBUtils.h"
#include "TResultado.h"

#include <QString>
#include <memory>

// Base of every business class (register entities, movement entities, file handlers): owns
// one detached result set and walks it row by row, copying the current row into the
// subclass's fields; keeps the four-digit message number of the subclass's last failed
// check (the screen that reports it puts its own prefix in front).
//
// Every walking operation raises ENegocio ("DataSet não inicializado") while no result is
// owned.
class TNegocio {
public:
    // Works on the given access object, or, when none is given, on the process-wide one
    // current at each call (so a long-lived object survives a reconnection).
    explicit TNegocio(TDBUtils* banco = nullptr);
    virtual ~TNegocio();
    TNegocio(const TNegocio&) = delete;
    TNegocio& operator=(const TNegocio&) = delete;

    // Takes ownership of a result (or of none); the previous one is released first, together
    // with the sub-objects loaded for its current row.
    void DefinirResultado(std::unique_ptr<TResultado> resultado);
    TResultado& Resultado();
    bool PossuiResultado() const { return m_Resultado != nullptr; }

    bool Fim();
    const TValor& Campo(const QString& coluna);
    int Quantidade();
    // Moves to the first row; frees the sub-objects and, when there are rows, loads the row.
    void Primeiro();
    // Moves to the next row; frees the sub-objects and, when there are rows, loads the row.
    void Proximo();
    // From the first row, the first row whose column text equals the text exactly becomes
    // current and is loaded; false when none matches (the cursor is then at the end).
    bool Localizar(const QString& coluna, const QString& texto);
    bool PossuiCampo(const QString& coluna);

    const QString& CodigoErro() const { return m_CodigoErro; }
    void DefinirCodigoErro(const QString& codigo) { m_CodigoErro = codigo; }
    const QString& TextoSelect() const { return m_TextoSelect; }
    const QString& TextoFrom() const { return m_TextoFrom; }
    // When true (the default), sub-objects created on first access are loaded from the
    // database by the keys the object holds; false gives empty sub-objects (a record being
    // assembled from user input).
    bool CarregarAgregados() const { return m_CarregarAgregados; }
    void DefinirCarregarAgregados(bool valor) { m_CarregarAgregados = valor; }

    TDBUtils& Banco() const;

protected:
    // Clears every field.
    virtual void Limpar() = 0;
    // Frees the owned sub-objects.
    virtual void LiberarAgregados() = 0;
    // Copies the current row into the fields; the base only frees the sub-objects.
    virtual void CarregarRegistro();

    void DefinirTextoSelect(const QString& texto) { m_TextoSelect = texto; }
    void DefinirTextoFrom(const QString& texto) { m_TextoFrom = texto; }
    // Runs a query and owns its result.
    void Consultar(const QString& sql, const TParametros& parametros = {});

private:
    TResultado& ResultadoExigido();

    TDBUtils* m_Banco;
    std::unique_ptr<TResultado> m_Resultado;
    QString m_CodigoErro;
    QString m_TextoSelect;
    QString m_TextoFrom;
    bool m_CarregarAgregados = true;
};
