#pragma once

#include "TJanelaManutencao.h"

#include <functional>

class TDBUtils;

// The window "Restaurar Backup": "&Avançar" asks for an archive ("Escolha o Arquivo de Backup",
// in the installation's backup folder) and replaces the content of the database with it, in
// one transaction. Mode 0 reads this release's archives (asking "990477" when the archive was
// made by another version: Yes revalidates the register, No resets its validation); mode 1
// reads the archives of release 1.3.3. A refused archive changes nothing and is told
// ("990251", "990104", "990479"); a restored one closes the window after "990255" (or the
// question "990478" when the revalidation found inconsistent bonds).
class TfrmRestaurarBackup : public TJanelaManutencao {
    Q_OBJECT

public:
    static constexpr int ModoAtual = 0;
    static constexpr int ModoAntigo = 1;

    TfrmRestaurarBackup(TDBUtils& banco, int modo, QWidget* parent = nullptr);

    int Modo() const { return m_Modo; }

    // How the archive is chosen (folder → path; empty: cancelled); by default the open dialog.
    using TEscolha = std::function<QString(QWidget*, const QString& pasta)>;
    void DefinirEscolhaArquivo(TEscolha escolha) { m_Escolha = std::move(escolha); }
    // What runs after a successful restore, before the outcome is told (the main window
    // rebuilds its tree there).
    void DefinirAoRestaurar(std::function<void()> aoRestaurar) { m_AoRestaurar = std::move(aoRestaurar); }

public slots:
    void Avancar() override;

private:
    QString Escolher(const QString& pasta);
    // Extracts, checks and restores the chosen archive; false with the message to tell (empty
    // when none) in `codigo`.
    bool Restaurar(const QString& arquivo, const QString& temp, QString& codigo, bool& inconsistencias);

    TDBUtils& m_Banco;
    int m_Modo;
    TEscolha m_Escolha;
    std::function<void()> m_AoRestaurar;
};
