-- Difficulty 0 comes to mean "not set"; problems can be rejudged; machines claim their work.

update DUSER set FMODERATED = 2 where FMODERATED = 3^
update DPROBLEM set FDIFFICULTY = FDIFFICULTY + 1^

create or alter procedure DPROBLEM_REJUDGE (IN_ID integer) as
  declare AUTHORID integer;
  declare ACCEPTSEVER integer;
  declare REJECTSEVER integer;
begin
  for select FAUTHORID, FACCEPTSEVER, FREJECTSEVER from DPROBLEMWATCH where FPROBLEMID = :IN_ID
  into :AUTHORID, :ACCEPTSEVER, :REJECTSEVER do
    update DUSER set FACCEPTSEVER = FACCEPTSEVER - :ACCEPTSEVER, FREJECTSEVER = FREJECTSEVER - :REJECTSEVER
    where FID = :AUTHORID;
  update DPROBLEM set FACCEPTSEVER = 0, FREJECTSEVER = 0, FPERCENTAGE = 0
  where FID = :IN_ID;
  update DPROBLEMWATCH set FACCEPTSEVER = 0, FREJECTSEVER = 0, FPERCENTAGE = 0, FFIRSTACCEPTID = 0, FLASTREJECTID = 0
  where FPROBLEMID = :IN_ID;
  update DATTEMPT set FTESTID = 0, FTIMEHIT = 0, FMEMORYHIT = 0, FVERDICT = 0, FMACHINE = 0, FREPORTTXT = null
  where FPROBLEMID = :IN_ID;
end^

create or alter procedure DATTEMPT_CATCH (IN_ID integer, IN_VERDICT integer, IN_MACHINE integer) as
begin
  update DATTEMPT set FVERDICT = FVERDICT where FID = :IN_ID;
  update DATTEMPT set FVERDICT = :IN_VERDICT, FMACHINE = :IN_MACHINE where FID = :IN_ID and FVERDICT = 0;
end^

create or alter procedure DJUDGE_CATCH (IN_ID integer, IN_VERDICT integer, IN_MACHINE integer) as
begin
  update DJUDGE set FVERDICT = FVERDICT where FID = :IN_ID;
  update DJUDGE set FVERDICT = :IN_VERDICT, FMACHINE = :IN_MACHINE where FID = :IN_ID and FVERDICT = 0;
end^

current DATTEMPT_AID_A^
