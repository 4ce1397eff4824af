#pragma once

#include "TJanelaManutencao.h"

#include <functional>

class TDBUtils;

// The window "Backup do Sistema": "&Avançar" asks where to save the archive (proposing
// "ZORV_db_" + the server's time + ".zip" in the installation's backup folder), writes the
// password-protected archive of the database's tables and closes; a failure is told ("990107",
// "990252") and the window stays open.
class TfrmBackup : public TJanelaManutencao {
    Q_OBJECT

public:
    explicit TfrmBackup(TDBUtils& banco, QWidget* parent = nullptr);

    // How the archive is chosen (folder, proposed name → path; empty: cancelled); by default
    // the save dialog "Salvar Backup da Base de Dados".
    using TEscolha = std::function<QString(QWidget*, const QString& pasta, const QString& nome)>;
    void DefinirEscolhaArquivo(TEscolha escolha) { m_Escolha = std::move(escolha); }

    // The proposed name: "ZORV_db_" + the database server's time as yyyymmddhhnn + ".zip".
    QString NomeProposto();
    static QString PastaBackup();

public slots:
    void Avancar() override;

private:
    QString Escolher(const QString& pasta, const QString& nome);

    TDBUtils& m_Banco;
    TEscolha m_Escolha;
};
