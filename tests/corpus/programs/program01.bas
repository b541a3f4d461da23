100 data "abs x",1
110 data "  12","1 2 ":csave "b"
111 field #1,10 as a$
110 
131 m
132 x=
133 color 1,2,3
143 restore 2065:run 17273
148 pset (a,b),3
158 talk "a><b"
163 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
173 abcdef=1
183 print "a$"
193 print "zz"
293 gosub 10916:return
303 screen 1,2,
308 filies
309 name "a" as
409 a$="zz":b$="cdecdecdecde"+"x"
410 play "str$tr$tr$tr$(1)"
420 play "a and b"
520 lprin2t a$
530 a$="o4c"
540 play "cdefgab"
640 data a (1, 2)
650 WAIT &H10,1
651 a$="a o r b"
661 play "cdefgab"
662 play "fna$()"
672 put (0,0),a
682 cload*:play "cdefgab"
692 load "0a ff"
697 fori=1 to n step 2:s=s+a(i):next i
698 x=a*-b
708 data end
718 NEXT A$
728 a=b=c:list v
738 play "num_value"
748 roll 1
758 kill f$+".as"
763 talk "aandb"
773 for i=1 to 9 ste 1+:list 10-20
783 format=1
793 print "a"b
794 data inkey$
804 on x goto 45076,46070
814 on x goto
824 play "f3ko'ni*chi"
829 console 4,0
839 list 100-200-300:restore 2035:run 2035
849 talk "x="
859 dataa-+1
864 data to 5
964 if a then print a:input b
965 width 40,r20
 975  print (a$=b$)
1075 list -:out &h10,1
1085 3 BASIC行990は存在しません
play "bandit"
1095 error
1096 x$=a$+1:line (0,0)-(10,10),1,bf
1106 print a$+1
1116 goub 158:return
1121 load
1131 llist v
1231 data ab"c
1331 a$="peek(100)+1"
1336 auto 100,10,10
1436 data a+b
1446 ' `
1546 errorア 5
1556 data "c4294967296",1
1566 a
1567 cload?"f"
1577 X$=MID$(B$,2,3)
1582 PALET 1,2:MENU
1592 進数エラー[
1597 auto
1602 bload "ff",,
1702 exec &hc000
1712 read a,b$,c(1)
1812 ya
1817 csave *a:input #-1,a$
1818 play "cde":a$="zz":talks "f2ka":b$="zz"
1819 a$="time"
talk a$ b$
1825 talk "usr(a$)"
1925 color ,,3
1935 for i=1 to n step 2:s=s+a(i):next i
2035 ear 300
2045 renum 1000
2055 b$ 
2065 circle (100,100),50,1
2075 resume next
2085 error 5
2095 wait &h10,1:restore 4660:run 4660
2105 data "abs ( 1 )",1
2110 a$="zz":kanji 1
2111 talk "val(a$)"
2116 get @(0,0)-(7,7),a%:read a,b$,c(1)
2126 data "a$=b$ or c$>d$",1
2131 a$="first"
2132 play "a(b(c(1)))"
2232 list v v
2242 print "zz"
2252 PRINT "C-8.."
2262 :::
2362 def fn f(x)=x)=x)=x*2:cload "a"
2372 auto ,10
2382 play "cde",,"o4"+"c","x"

ON X GOTO 20849,7524
2403 locate 1,2
2503 if a$=1 then 20
2513 
2613 x=usr(1)
2614 E 5
2624 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
2634 . 5
2644 DATAMMLエラー[ZZ]
2634 data "f2ka:t1 20",1:for i=1 to n step 2:s=s+a(i):next i
2664 goto 1 00:cont
2674 data ,,,
2774 PRINT SPC(1,2):FIELD #1,10 AS A$
2775 talk "f2ka"+
2785 play "o4t120l8v15c+d-e#":if x$="y" then k=k+1:goto 839
2795 data "sgn(1)",1
2796 data a+b
2896 talk "fna$()"
2996 DATA "J",1
3096 if a then b=1::c=2:
3101 field #1,10 as a$
3201 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):new
3202 get #1,2
3203 read a,(1)
3213 $=""
3218 A$="O=B+;"
3228 data f20:c h
3238 ' note
3338 a=1	+	2
3343 renum 100,10,10:line (0,0)-(10,10),1,bf
3353 CIRCLE (100,100),50,1
3363 Mエラー[
3463 data 1 g:lprint a$
3473 .
3483 list v,a(
3488 PLAY "O4CDE"
3498 PLAY "NOT (A=B)"
3598 tal
3608 palet 1,2
3618 DATA "X"Y
3623 " e1
3624 if a then dim a(1),
3623 x=a()
3635 a
3735 data 1,2,"ab",&hff,-3
3835 ' x  	 
3845 total=tot+1:tota=2
3846 CLOAD *A
goto 1446 extra
3856 csave *a
3956 stop
3966 for i=1 to 9 step 1+
3967 line (0,0)-(10,10),1,bf
3972 bgm 1
3977 menu
3987 renum 100,10,10
3997 a=:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
4007 REURN
4017 talk "MMLエラー[ZZ]"
4018 get #f,r:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
4019 data "  go 	 to  1 ;  ",1
4119 data "chi",1:erase a
4219 on k+1 gosub 3966,1592,47662
4229 play "a=>b"
4239 restore 323498
4339 LOA1
4349 print "TALK文エラー[]"
4350 def fn f(x)=x*2
4450 gosub 3987:'
4550 wa1,2
4650 auto 100,10
4660 PLAY "A+"
4670 =:bload "c",&h100
4671 talk "num_assign"
4681 data m64?
4682 talk "bandit"
4692 data iab()
4792 print #-1,a
4802 fr i=1
4803 a$="abc"
4813 EN
4913 play "f2ka:c d e"
4923 priprint "]"
4928 input #-1,a$
4938 print "zz"
4948 put@ (0,0),a,pa,pa,preset
4953 LINE (0,0)-(10,10),1,BF
4954 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
4955 play
